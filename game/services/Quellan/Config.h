#pragma once

#include <string>

namespace dw::Quellan {

// The library's settings, fixed at start-up by the app from the game's
// settings (the server's origin lives beside the protocol constants).
struct Config {
    // The game's id at the library server; -1 = not set, and then neither
    // the controller nor the start sequence runs.
    inline static int GAME_ID = -1;
    // The game's own version text, read by the force-update rule.
    inline static std::string APP_VERSION;
    static constexpr int VALUE_TARGET_FRAME_RATE = 60;
    static constexpr int VALUE_DEFAULT_INTERSTITIAL_INTERVAL_SEC = 111;

    static bool didCrossPromotionIDSet() { return GAME_ID != -1; }
};

}  // namespace dw::Quellan
