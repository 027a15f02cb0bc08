/*
 * Turns pointer calls into button events and keeps the graphic's tint in step with two flags,
 * interactable and pressed. Every change of either flag is followed by ApplyTint, which works out
 * the colour afresh from both.
 */
#include "engine/Button.h"

#include "engine/GameObject.h"
#include "engine/Graphic.h"

namespace engine {

void Button::SetInteractable(bool value) {
    if (value == interactable_) {
        return;
    }
    interactable_ = value;
    if (!value) {
        // Ends a press under way, so a release after the button is made interactable again raises
        // no onPointerUp.
        pressed_ = false;
    }
    ApplyTint();
}

void Button::OnPointerDown(const PointerEventData& e) {
    (void)e;
    if (!interactable_) {
        return;
    }
    pressed_ = true;
    ApplyTint();
    onPointerDown.Invoke();
}

void Button::OnPointerUp(const PointerEventData& e) {
    (void)e;
    const bool wasPressed = pressed_;
    pressed_ = false;
    ApplyTint();
    if (interactable_ && wasPressed) {
        onPointerUp.Invoke();
    }
}

void Button::OnPointerClick(const PointerEventData& e) {
    (void)e;
    if (interactable_) {
        onClick.Invoke();
    }
}

void Button::OnEnable() {
    ApplyTint();
}

void Button::OnDisable() {
    pressed_ = false;
    ApplyTint();
}

void Button::ApplyTint() {
    Graphic* g = targetGraphic.Get();
    if (!g) {
        g = GetComponent<Graphic>();
    }
    if (!g) {
        return;
    }
    // Disabled wins over pressed; white stands for the normal state.
    g->SetStateTint(!interactable_ ? disabledTint : pressed_ ? pressedTint : Color::white());
}

}  // namespace engine
