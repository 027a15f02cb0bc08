/*
 * Drives an image's fill amount from the tween's progress.
 */
#include "game/services/Quellan/Tween/ProgressTween.h"

#include "engine/Image.h"

namespace dw::Quellan::Tween {

void ProgressTween::Awake() {
    SetFill(0);
    KeepOriginalStartDelay();
}

// The start delay is restored too, so the next run waits as the first did.
void ProgressTween::resetToBegining() {
    SetFill(0);
    startDelay = originalStartDelay;
}

// The fill reaches exactly 1 before the event runs.
void ProgressTween::onTweenEnd() {
    SetFill(1);
    if (endTweenEvent) {
        endTweenEvent();
    }
}

void ProgressTween::SetFill(float amount) {
    if (engine::Image* i = image.Get()) {
        i->fillAmount = amount;
    }
}

}  // namespace dw::Quellan::Tween
