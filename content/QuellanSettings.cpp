/*
 * Parses KEY=VALUE overrides into a settings object and copies the game id, version and host into
 * the library's static configuration. Overrides change only the object, so they must come before
 * Apply to reach those statics.
 */
#include "content/QuellanSettings.h"

#include <charconv>

#include "game/services/Quellan/Config.h"
#include "game/services/Quellan/Http/QuellanHttpConfig.h"

namespace dw {

// Returns an error message, or nullopt on success. Only the first equals sign splits, so a value
// may contain more; keys are case-sensitive.
std::optional<std::string> QuellanSettings::Override(std::string_view assignment) {
    const auto eq = assignment.find('=');
    if (eq == std::string_view::npos) {
        return "--quellan takes KEY=VALUE";
    }
    const std::string_view key = assignment.substr(0, eq);
    const std::string_view value = assignment.substr(eq + 1);
    if (key == "HOST") {
        if (!value.starts_with("https://")) {
            return "HOST must be an https:// origin";
        }
        host = std::string(value);
        while (host.ends_with('/')) {
            host.pop_back();
        }
    } else if (key == "GAME_ID") {
        int id = 0;
        const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), id);
        // The whole value must be consumed: "12x" stops at the x and is refused, as are empty and
        // overflowing values, leaving gameId unchanged.
        if (ec != std::errc{} || end != value.data() + value.size()) {
            return "GAME_ID takes a whole number";
        }
        gameId = id;
    } else if (key == "CA_PATH") {
        caPath = std::string(value);
    } else if (key == "APP_VERSION") {
        appVersion = std::string(value);
    } else if (key == "PACKAGE_NAME") {
        packageName = std::string(value);
    } else if (key == "CONSENT_REGIONS") {
        // Replaces the list instead of extending it. Empty parts are skipped, so "KR,,DE" gives
        // two regions and an empty value gives none.
        consentRegions.clear();
        std::string_view rest = value;
        while (!rest.empty()) {
            const auto comma = rest.find(',');
            if (const auto part = rest.substr(0, comma); !part.empty()) {
                consentRegions.emplace_back(part);
            }
            rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
        }
    } else {
        return "unknown library setting " + std::string(key);
    }
    return std::nullopt;
}

void QuellanSettings::Apply() const {
    Quellan::Config::GAME_ID = gameId;
    Quellan::Config::APP_VERSION = appVersion;
    Quellan::Http::QuellanHttpConfig::HOST = host;
}

}  // namespace dw
