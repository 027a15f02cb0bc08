#pragma once

#include "engine/AdNetwork.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace dw {

class MopubCommunicator;

// The relay between the ad-mediation service's event hub and the driver:
// logs every event it hears and hands the driver's events on. It subscribes
// each time it is enabled and never unsubscribes, so a relay enabled twice
// hears (and hands on) every event twice; the driver's callbacks still run
// once, as each is cleared when it runs.
class MopubEventObject : public engine::Component {
public:
    // The driver it forwards to, taken at its first frame; until then
    // events are logged and dropped.
    engine::Ref<MopubCommunicator> mopubCommunicator;
    // The service; when the scene sets none, the runtime's one.
    engine::AdNetwork* network = nullptr;

    // Whether the relay hands an event of this kind to the driver (the
    // banner's events and a video that failed to play are only logged).
    static bool Forwards(engine::AdEventType type);

    void OnEnable() override;
    void Start() override;

private:
    void OnAdEvent(const engine::AdEvent& event);
};

}  // namespace dw
