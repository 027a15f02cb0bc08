#pragma once

#include <array>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace dw::Quellan::Event {

class QuellanTracker;
class ITrackingEventListener;

// Hands a tracker's event to its request handler: purchases to the
// purchase handler, watched advertisements to the advertisement handler.
// Both handlers live on the bridge's own object.
class TrackingEventBridge : public engine::Component {
public:
    // Position 0 the purchase handler, position 1 the advertisement handler.
    inline static std::array<engine::Ref<engine::Component>, 2> handlers;

    void Awake() override;

    static void triggerTrackingEvent(const QuellanTracker& tracker);

private:
    static ITrackingEventListener* Handler(std::size_t index);
};

}  // namespace dw::Quellan::Event
