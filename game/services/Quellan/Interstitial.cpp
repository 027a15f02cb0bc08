/*
 * Decides whether enough time has passed for the next interstitial. Awake loads the interval, from
 * saved preferences when present and valid, and starts the clock, so with a timed interval the
 * first show also waits. isShowable tests the two special values before the elapsed time. It does
 * not restart the wait, so stampLastShowTime has to be called after a show.
 */
#include "game/services/Quellan/Interstitial.h"

#include "engine/PlayerPrefs.h"
#include "engine/Runtime.h"
#include "game/services/Quellan/Config.h"
#include "game/services/Quellan/Logger.h"

namespace dw::Quellan {

void Interstitial::Awake() {
    lastShowTimeSec = engine::Time::realtimeSinceStartup();
    interval = Config::VALUE_DEFAULT_INTERSTITIAL_INTERVAL_SEC;
    if (engine::PlayerPrefs::HasKey(PREF_LAST_INTERVAL_FROM_SERVER)) {
        const int saved = engine::PlayerPrefs::GetInt(PREF_LAST_INTERVAL_FROM_SERVER, interval);
        // A damaged saved value below the range keeps the default.
        if (saved >= NOT_SHOW) {
            interval = saved;
        } else {
            Logger::error("Interstitial interval has NOT valid range.");
        }
    }
}

void Interstitial::setInterval(int value) {
    // A rejected value leaves both the current and the saved interval unchanged.
    if (value < NOT_SHOW) {
        Logger::error("Interstitial interval has NOT valid range.");
        return;
    }
    interval = value;
    engine::PlayerPrefs::SetInt(PREF_LAST_INTERVAL_FROM_SERVER, value);
}

bool Interstitial::isShowable() const {
    if (interval == NOT_SHOW) {
        return false;
    }
    if (interval == EVERYTIME) {
        return true;
    }
    return isTimeToShow();
}

void Interstitial::stampLastShowTime() {
    lastShowTimeSec = engine::Time::realtimeSinceStartup();
}

bool Interstitial::isTimeToShow() const {
    // With interval 60 and a stamp at 100, a clock of 159 gives false and 160 gives true.
    return engine::Time::realtimeSinceStartup() - lastShowTimeSec >= static_cast<float>(interval);
}

}  // namespace dw::Quellan
