#pragma once

#include <vector>

#include "engine/EngineSystem.h"
#include "engine/Ref.h"

namespace engine {

class BackKeyHandler;
class Runtime;

// Sends each press of the back key to one active BackKeyHandler: the last
// enabled one that is no fallback, else the last enabled fallback. It runs
// in the input phase after the event system, like a button's click.
class BackKeyRouter : public EngineSystem {
public:
    static constexpr const char* kKey = "Escape";

    explicit BackKeyRouter(Runtime& runtime) : runtime_(runtime) {}
    // The runtime's router; the first use installs it after the event system.
    static BackKeyRouter& Of(Runtime& runtime);

    void Register(BackKeyHandler& handler);
    void Unregister(BackKeyHandler& handler);
    // The handler a press would go to now, if any.
    BackKeyHandler* Target() const;

    void InputPhase() override;

private:
    Runtime& runtime_;
    std::vector<Ref<BackKeyHandler>> handlers_;  // in the order they were enabled
};

}  // namespace engine
