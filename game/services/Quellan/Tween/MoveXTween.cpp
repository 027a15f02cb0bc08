/*
 * Slides the object along local x, leaving y and z alone.
 */
#include "game/services/Quellan/Tween/MoveXTween.h"

namespace dw::Quellan::Tween {

void MoveXTween::playReverse() {
    resetToBegining();
    startDelay = originalStartDelay;
}

// From 100 to 40 the distance is 60, so half the curve gives 70.
void MoveXTween::onTweenStart() {
    startX = transform().localPosition().x;
    distanceX = startX - targetLocalX;
}

void MoveXTween::SetX(float x) {
    engine::Vec3 p = transform().localPosition();
    p.x = x;
    transform().SetLocalPosition(p);
}

}  // namespace dw::Quellan::Tween
