#pragma once

#include "engine/BoundEvent.h"
#include "engine/Component.h"
#include "engine/PointerHandler.h"
#include "engine/Ref.h"

namespace engine {

class Graphic;

// A pressable UI element. It fires onPointerDown and onPointerUp as the
// pointer goes down on it and comes up, and onClick when the pointer comes
// up over it again; a button that is not interactable fires nothing but
// still takes the touch, so what lies beneath does not get it. Its target
// graphic is tinted for the pressed and disabled states.
class Button : public Component, public PointerHandler {
public:
    BoundEvent onClick;
    BoundEvent onPointerDown;
    BoundEvent onPointerUp;

    // The graphic to tint; the object's own when empty.
    Ref<Graphic> targetGraphic;
    Color pressedTint{0.78f, 0.78f, 0.78f, 1};
    Color disabledTint{0.78f, 0.78f, 0.78f, 0.5f};

    bool interactable() const { return interactable_; }
    void SetInteractable(bool value);
    bool isPressed() const { return pressed_; }

    void OnPointerDown(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;
    void OnPointerClick(const PointerEventData& e) override;

    void OnEnable() override;
    void OnDisable() override;

private:
    void ApplyTint();

    bool interactable_ = true;
    bool pressed_ = false;
};

}  // namespace engine
