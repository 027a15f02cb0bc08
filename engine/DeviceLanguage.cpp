/*
 * Maps locale names and driver words to the few languages the game tells apart. Of asks the
 * runtime's installed system, whose override wins over the environment; without a system the
 * environment is read directly. Nothing is cached, so each query sees the current override or
 * variables.
 */
#include "engine/DeviceLanguage.h"

#include <array>
#include <cstdlib>

#include "engine/Runtime.h"

namespace engine {

SystemLanguage DeviceLanguage::Current() const {
    return override_ ? *override_ : FromEnvironment();
}

SystemLanguage DeviceLanguage::FromLocaleName(std::string_view locale) {
    // language[_territory][.codeset][@modifier]; only the language matters.
    const auto end = locale.find_first_of("_.@-");
    // With no separator, end is npos and substr keeps the whole name, so plain "ko" matches too.
    // The comparison is case-sensitive.
    const std::string_view lang = locale.substr(0, end);
    if (lang == "ko") {
        return SystemLanguage::Korean;
    }
    if (lang == "en") {
        return SystemLanguage::English;
    }
    return SystemLanguage::Other;
}

SystemLanguage DeviceLanguage::FromEnvironment() {
    // The first variable that is set and not empty decides, as for the
    // C library's message catalogues.
    static constexpr std::array<const char*, 3> kVariables{"LC_ALL", "LC_MESSAGES", "LANG"};
    for (const char* name : kVariables) {
        const char* value = std::getenv(name);
        // A value of "C" also ends the search, giving Other even if LANG names Korean.
        if (value && *value) {
            return FromLocaleName(value);
        }
    }
    return SystemLanguage::Other;
}

std::optional<SystemLanguage> DeviceLanguage::Parse(std::string_view name) {
    if (name == "korean") {
        return SystemLanguage::Korean;
    }
    if (name == "english") {
        return SystemLanguage::English;
    }
    return std::nullopt;
}

SystemLanguage DeviceLanguage::Of(const Runtime& runtime) {
    if (const auto* system = runtime.GetSystem<DeviceLanguage>()) {
        return system->Current();
    }
    return FromEnvironment();
}

}  // namespace engine
