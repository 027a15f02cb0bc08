/*
 * Passes the ad service's events to the driver: OnEnable subscribes, Start takes the driver, and
 * OnAdEvent logs each event it keeps and hands on those that Forwards allows.
 */
#include "game/services/MopubEventObject.h"

#include "engine/Log.h"
#include "engine/Runtime.h"
#include "game/services/AdEventLine.h"
#include "game/services/MopubCommunicator.h"

namespace dw {

// Names the kinds held back, so a kind added to the enum later is forwarded by default. The driver
// applies the same test to what it receives.
bool MopubEventObject::Forwards(engine::AdEventType type) {
    using T = engine::AdEventType;
    switch (type) {
        case T::BannerLoaded:
        case T::BannerFailed:
        case T::BannerClicked:
        case T::BannerExpanded:
        case T::BannerCollapsed:
        case T::RewardedVideoFailedToPlay:
        case T::RewardedVideoClosed:
            return false;
        default:
            return true;
    }
}

void MopubEventObject::OnEnable() {
    if (network == nullptr) {
        network = runtime().GetSystem<engine::AdNetwork>();
    }
    if (network == nullptr) {
        engine::Log::Warning("ads", "no ad-mediation service for the relay to hear");
        return;
    }
    // The handler holds a weak handle: the service outlives the relay.
    network->Subscribe([self = RefTo(this)](const engine::AdEvent& event) {
        if (MopubEventObject* relay = self.Get()) {
            relay->OnAdEvent(event);
        }
    });
}

void MopubEventObject::Start() {
    // Taken once, so a driver registered after this frame is not picked up.
    mopubCommunicator = MopubCommunicator::instance;
}

void MopubEventObject::OnAdEvent(const engine::AdEvent& event) {
    // The closed event is not listened to; a failed play is heard and
    // dropped unlogged.
    if (event.type == engine::AdEventType::RewardedVideoClosed ||
        event.type == engine::AdEventType::RewardedVideoFailedToPlay) {
        return;
    }
    engine::Log::Debug("ads", AdEventLine(event));
    // Tested after the log line, so banner events appear in the debug log but go no further.
    if (!Forwards(event.type)) {
        return;
    }
    if (MopubCommunicator* driver = mopubCommunicator.Get()) {
        driver->OnAdEvent(event);
    }
}

}  // namespace dw
