#pragma once

#include <optional>
#include <string_view>

#include "engine/EngineSystem.h"

namespace engine {

class Runtime;

// The languages the game tells apart; every other device language is Other.
enum class SystemLanguage { Other, English, Korean };

// The device's language. On the desktop it comes from the process locale
// (LC_ALL, then LC_MESSAGES, then LANG); the headless driver and tests set
// an override, which must be in place before the texts are first loaded.
class DeviceLanguage : public EngineSystem {
public:
    void SetOverride(std::optional<SystemLanguage> language) { override_ = language; }
    SystemLanguage Current() const;

    // "ko_KR.UTF-8" is Korean, "en_GB" English; "C", "POSIX", empty and
    // anything else Other.
    static SystemLanguage FromLocaleName(std::string_view locale);
    static SystemLanguage FromEnvironment();
    // "korean" or "english" as the driver writes them; nullopt otherwise.
    static std::optional<SystemLanguage> Parse(std::string_view name);
    // The runtime's language system, or the environment when it has none.
    static SystemLanguage Of(const Runtime& runtime);

private:
    std::optional<SystemLanguage> override_;
};

}  // namespace engine
