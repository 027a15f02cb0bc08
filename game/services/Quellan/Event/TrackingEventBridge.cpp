/*
 * Routes a tracker's event to one of two handlers that Awake adds to the bridge's own object and
 * keeps in a static array. Awake has to run before the first event, since Handler looks its target
 * up there. The switch picks the handler by position and chooses the text it receives.
 */
#include "game/services/Quellan/Event/TrackingEventBridge.h"

#include "engine/GameObject.h"
#include "game/services/Quellan/Event/InAppPurchaseTrackingEventHandler.h"
#include "game/services/Quellan/Event/QuellanTracker.h"
#include "game/services/Quellan/Event/WatchAdsTrackingEventHandler.h"
#include "game/services/Quellan/Logger.h"

namespace dw::Quellan::Event {

void TrackingEventBridge::Awake() {
    auto& purchase = gameObject().AddComponent<InAppPurchaseTrackingEventHandler>();
    auto& ads = gameObject().AddComponent<WatchAdsTrackingEventHandler>();
    // The order here must match the positions passed to Handler below: 0 for purchases, 1 for
    // advertisements.
    handlers = {purchase.ref(), ads.ref()};
}

ITrackingEventListener* TrackingEventBridge::Handler(std::size_t index) {
    engine::Component* c = handlers[index].Get();
    // A null component also casts to null, so one test covers a missing component and one that is
    // not a listener.
    auto* listener = dynamic_cast<ITrackingEventListener*>(c);
    if (listener == nullptr) {
        Logger::error("TrackingEventBridge Null Reference. The event is NOT sent.");
    }
    return listener;
}

void TrackingEventBridge::triggerTrackingEvent(const QuellanTracker& tracker) {
    switch (tracker.type) {
        case TrackerEventType::IN_APP_PURCHASE:
            if (auto* h = Handler(0)) {
                h->onTriggerTrackingEvent(tracker.inappCode);
            }
            break;
        case TrackerEventType::SEE_ADS_INTERSTITIAL:
            if (auto* h = Handler(1)) {
                h->onTriggerTrackingEvent("i");
            }
            break;
        case TrackerEventType::SEE_ADS_REWARD:
            if (auto* h = Handler(1)) {
                h->onTriggerTrackingEvent("r");
            }
            break;
    }
}

}  // namespace dw::Quellan::Event
