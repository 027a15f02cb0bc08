#pragma once

#include <string_view>

namespace dw {

// The default privacy policy texts of the two brands, shown until the
// server's text arrives (and kept when it cannot be fetched). Escapes are
// written as the server writes them and undone when shown.
struct QuellanTexts {
    static constexpr std::string_view kQuellanPolicy =
        "Quellan Privacy Policy\\n\\n"
        "To show you our other games and to count installs, this game sends an install id, "
        "your region and, when your device allows interest-based ads, its advertising id to "
        "Quellan's server.\\n\\n"
        "We do not sell this data. You can change the ad-tracking setting of your device at any "
        "time; you can read this policy again from the settings screen.";
    static constexpr std::string_view kOskelbyPolicy =
        "Oskelby Privacy Policy\\n\\n"
        "To show you our other games and to count installs, this game sends an install id, "
        "your region and, when your device allows interest-based ads, its advertising id to "
        "Oskelby's server.\\n\\n"
        "We do not sell this data. You can change the ad-tracking setting of your device at any "
        "time; you can read this policy again from the settings screen.";
};

}  // namespace dw
