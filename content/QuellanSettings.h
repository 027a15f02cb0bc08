#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dw {

// The maker library's settings in one place. The defaults point at a local
// address where no server runs, so a plain start logs the failed install
// request once and plays on; `--quellan KEY=VALUE` on the command line
// overrides any of them at start (see README).
struct QuellanSettings {
    std::string host = "https://127.0.0.1:47613";  // HOST: the server's https origin
    int gameId = 1;                                // GAME_ID; -1 stops the library
    std::string caPath;                            // CA_PATH: extra CA bundle; empty = system
    std::string appVersion = "1.0.0";              // APP_VERSION: read by the force-update rule
    std::string packageName = "com.quellan.dunewarden";  // PACKAGE_NAME
    // CONSENT_REGIONS: where the privacy popup must be answered (comma list).
    std::vector<std::string> consentRegions = {"AT", "BE", "BG", "HR", "CY", "CZ", "DK", "EE",
                                               "FI", "FR", "DE", "GR", "HU", "IE", "IT", "LV",
                                               "LT", "LU", "MT", "NL", "PL", "PT", "RO", "SK",
                                               "SI", "ES", "SE", "IS", "LI", "NO", "GB", "CH"};

    // Applies one "KEY=VALUE"; an error text for an unknown key or a bad value.
    std::optional<std::string> Override(std::string_view assignment);
    // Writes the values into the library's static settings.
    void Apply() const;
};

}  // namespace dw
