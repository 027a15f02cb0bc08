/*
 * Records in the component's own fields which event to report. Each helper sets type before
 * calling trigger, which reports the fields as they stand. The whole component then goes to
 * TrackingEventBridge.
 */
#include "game/services/Quellan/Event/QuellanTracker.h"

#include "game/services/Quellan/Event/TrackingEventBridge.h"
#include "game/services/Quellan/Logger.h"
#include "game/services/Quellan/UUIDLoader.h"

namespace dw::Quellan::Event {

void QuellanTracker::triggerInAppPurchase(std::string_view code) {
    type = TrackerEventType::IN_APP_PURCHASE;
    inappCode = std::string(code);
    trigger();
}

void QuellanTracker::triggerSeeAdsInterstitial() {
    type = TrackerEventType::SEE_ADS_INTERSTITIAL;
    trigger();
}

void QuellanTracker::triggerSeeAdsReward() {
    type = TrackerEventType::SEE_ADS_REWARD;
    trigger();
}

void QuellanTracker::trigger() {
    // Without an install identity the event is logged and dropped, not queued for later.
    if (!UUIDLoader::hasUUID()) {
        Logger::warning("Can NOT trigger Event. UUID is NOT exist");
        return;
    }
    TrackingEventBridge::triggerTrackingEvent(*this);
}

}  // namespace dw::Quellan::Event
