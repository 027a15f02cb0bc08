#pragma once

#include <memory>
#include <string>

#include "engine/EngineSystem.h"
#include "engine/Runtime.h"

namespace engine {

// What the game may ask of the device about itself: a stable identifier of
// the install's device, the local currency code, and whether the app keeps
// running while in the background. The app sets the values it knows; a
// runtime without one gets the defaults on first use.
class DeviceIdentity : public EngineSystem {
public:
    std::string uniqueIdentifier;
    std::string currencyCode = "USD";
    bool runInBackground = false;

    static DeviceIdentity& Of(Runtime& runtime) {
        if (auto* installed = runtime.GetSystem<DeviceIdentity>()) {
            return *installed;
        }
        return runtime.AddSystem(std::make_unique<DeviceIdentity>());
    }
};

}  // namespace engine
