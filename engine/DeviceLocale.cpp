/*
 * Extracts the territory from the first locale variable that is set and not empty. If that value
 * has no territory the result is empty; later variables are not tried.
 */
#include "engine/DeviceLocale.h"

#include <cstdlib>

namespace engine {

std::string DeviceLocale::RegionFromLocaleName(std::string_view locale) {
    const auto underscore = locale.find('_');
    if (underscore == std::string_view::npos) {
        return {};
    }
    std::string_view rest = locale.substr(underscore + 1);
    // "de_DE@euro" leaves "DE@euro" here, then "DE"; without a suffix, npos keeps everything.
    rest = rest.substr(0, rest.find_first_of(".@"));
    return std::string(rest);
}

std::string DeviceLocale::RegionFromEnvironment() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(name); value != nullptr && *value != '\0') {
            return RegionFromLocaleName(value);
        }
    }
    return {};
}

}  // namespace engine
