#pragma once

#include <string>
#include <string_view>

#include "engine/Component.h"
#include "game/services/Quellan/Event/TrackerEventType.h"

namespace dw::Quellan::Event {

// The game-facing tracking component: the store products report a granted
// purchase by its product code, the ad facade every watched interstitial and
// rewarded video. Nothing is sent without a stored install identity.
class QuellanTracker : public engine::Component {
public:
    TrackerEventType type = TrackerEventType::IN_APP_PURCHASE;
    std::string inappCode;

    void triggerInAppPurchase(std::string_view code);
    void triggerSeeAdsInterstitial();
    void triggerSeeAdsReward();
    // Reports the event that `type` (and `inappCode`) name.
    void trigger();
};

}  // namespace dw::Quellan::Event
