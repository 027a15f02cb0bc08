#pragma once

#include "engine/Component.h"
#include "engine/PointerHandler.h"

namespace dw {

// Base of the upgrade and buy buttons that sit inside scroll views: it
// turns the UI's press and release into the pressed look of the button.
// Drags are not taken here, so they reach the scroll view above.
class ButtonInScrollView : public engine::Component, public engine::PointerHandler {
public:
    void OnPointerDown(const engine::PointerEventData& e) override;
    void OnPointerUp(const engine::PointerEventData& e) override;

    virtual void OnEventPointerDown() = 0;
    virtual void OnEventPointUp() = 0;
};

}  // namespace dw
