/*
 * Blends between two colours on the object's own picture and, if asked, its children's. The base
 * class drives the run; the difference taken at its start is scaled by the curve on each step.
 */
#include "game/services/Quellan/Tween/ColorTween.h"

#include <utility>

#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Image.h"
#include "engine/Transform.h"

namespace dw::Quellan::Tween {

engine::Color ColorTween::Minus(engine::Color a, engine::Color b) {
    return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a};
}

// From 1 to 0.25 the delta is 0.75, so c = 0.5 gives 1 - 0.375 = 0.625.
engine::Color ColorTween::Blend(engine::Color from, engine::Color delta, float c) {
    return {from.r - delta.r * c, from.g - delta.g * c, from.b - delta.b * c, from.a - delta.a * c};
}

void ColorTween::Awake() {
    if (auto* own = gameObject().GetComponent<engine::Image>()) {
        image = own->RefTo(own);
    }
    if (hideOnCompletion) {
        // The start colour is put back before hiding, so the object's own picture does not
        // reappear in its end colour.
        onEnd.emplace_back([self = RefTo(this)] {
            if (ColorTween* t = self.Get()) {
                t->resetToBegining();
                t->gameObject().SetActive(false);
            }
        });
    }
    KeepOriginalStartDelay();
}

void ColorTween::playReverse() {
    PlaySwapped(fromColor, toColor, isSwaped);
}

// The exact end colour must be set before EndSwapped, which undoes the swap of a reverse run.
void ColorTween::onTweenEnd() {
    SetAll(toColor);
    EndSwapped(fromColor, toColor, isSwaped);
}

void ColorTween::SetTarget(engine::Color c) {
    if (engine::Graphic* g = image.Get()) {
        g->SetColor(c);
    }
}

void ColorTween::SetAll(engine::Color c) {
    SetTarget(c);
    if (!cascadeColor) {
        return;
    }
    for (int i = 0; i < transform().childCount(); ++i) {
        if (auto* child = transform().GetChild(i).gameObject().GetComponent<engine::Image>()) {
            child->SetColor(c);
        }
    }
}

}  // namespace dw::Quellan::Tween
