#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/EngineSystem.h"
#include "engine/Runtime.h"

namespace engine {

// The device locale's region code (the territory of "en_US.UTF-8" is "US").
// On the desktop it comes from the process locale (LC_ALL, then LC_MESSAGES,
// then LANG); tests and the app may set it. Empty when the locale names none.
class DeviceLocale : public EngineSystem {
public:
    std::string region;

    // The territory part of a locale name: between "_" and "." or "@".
    static std::string RegionFromLocaleName(std::string_view locale);
    static std::string RegionFromEnvironment();

    // The runtime's locale system; one read from the environment is
    // installed on first use.
    static DeviceLocale& Of(Runtime& runtime) {
        if (auto* installed = runtime.GetSystem<DeviceLocale>()) {
            return *installed;
        }
        auto locale = std::make_unique<DeviceLocale>();
        locale->region = RegionFromEnvironment();
        return runtime.AddSystem(std::move(locale));
    }
};

}  // namespace engine
