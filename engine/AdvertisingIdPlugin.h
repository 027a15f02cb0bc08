#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "engine/EngineSystem.h"

namespace engine {

// The device's advertising-id lookup: the class is loaded once, then every
// lookup runs on the platform's own thread and its answer comes back on the
// main thread (through the main-thread queue). The answer says whether the
// lookup has finished, and then the id and whether the device allows
// interest-based ads.
class AdvertisingIdPlugin : public EngineSystem {
public:
    struct Answer {
        bool hasFinished = false;
        std::string strAdid;
        bool isTrackingEnabled = false;
    };
    using OnAnswer = std::function<void(const Answer&)>;

    virtual bool isClassLoaded() const = 0;
    // Loads the class; false (with `error`) when it cannot be loaded.
    virtual bool loadClass(std::string& error) = 0;
    // Starts (or restarts) a lookup; `onAnswer` runs on the main thread.
    virtual void initialize(OnAnswer onAnswer) = 0;
    // Lookups started whose answer has not been handed to the main thread
    // yet (any thread).
    virtual std::size_t inFlight() const = 0;
    // Opens the device's ads-privacy settings page.
    virtual void openAdsPrivacySettings() = 0;
};

}  // namespace engine
