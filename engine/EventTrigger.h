#pragma once

#include "engine/BoundEvent.h"
#include "engine/Component.h"
#include "engine/PointerHandler.h"

namespace engine {

// Calls its entries on pointer events over its object. A disabled trigger
// takes no events; they go on to the objects above it.
class EventTrigger : public Component, public PointerHandler {
public:
    BoundEvent pointerDown;
    BoundEvent pointerUp;
    BoundEvent pointerClick;

    void OnPointerDown(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;
    void OnPointerClick(const PointerEventData& e) override;
};

}  // namespace engine
