#pragma once

#include <functional>

#include "engine/EngineSystem.h"

namespace engine {

// The social service, installed on the runtime as a system by the app; the
// platform layer provides it.
class SocialSdk : public EngineSystem {
public:
    virtual bool IsInitialized() const = 0;
    // Starts the service. onInitialized runs when it has finished (whether
    // or not it succeeded); onHide runs each time the service shows its own
    // screen over the game (false) or gives the game back (true).
    virtual void Init(std::function<void()> onInitialized,
                      std::function<void(bool isGameShown)> onHide) = 0;
    // Reports that the app was activated.
    virtual void ActivateApp() = 0;
};

}  // namespace engine
