/*
 * Supplies the colour hooks of the base tween for a text label, using ColorTween's arithmetic for
 * the span and the blend. If the label is missing, the run still goes through but draws nothing.
 */
#include "game/services/Quellan/Tween/TextColorTween.h"

#include <utility>

#include "engine/GameObject.h"
#include "engine/Text.h"
#include "game/services/Quellan/Tween/ColorTween.h"

namespace dw::Quellan::Tween {

void TextColorTween::Awake() {
    if (auto* own = gameObject().GetComponent<engine::Text>()) {
        text = own->RefTo(own);
    }
    KeepOriginalStartDelay();
}

void TextColorTween::playReverse() {
    PlaySwapped(fromColor, toColor, isSwaped);
}

void TextColorTween::onTweenStart() {
    deltaColor = ColorTween::Minus(fromColor, toColor);
}

void TextColorTween::onTween() {
    Set(ColorTween::Blend(fromColor, deltaColor, curveValue()));
}

void TextColorTween::onTweenEnd() {
    Set(toColor);
    EndSwapped(fromColor, toColor, isSwaped);
    // Comes after the swap back, so the handler finds the original colours and delay.
    if (endTweenEvent) {
        endTweenEvent();
    }
}

void TextColorTween::Set(engine::Color c) {
    if (engine::Text* t = text.Get()) {
        t->SetColor(c);
    }
}

}  // namespace dw::Quellan::Tween
