/*
 * Slides the object along local y, and can run back.
 */
#include "game/services/Quellan/Tween/MoveYTween.h"

#include <utility>

namespace dw::Quellan::Tween {

// After a run from 0 to 50, startY becomes 50 and targetLocalY 0. The guard stops a second call
// from swapping again mid-run.
void MoveYTween::playReverse() {
    if (isSwaped) {
        return;
    }
    const float current = transform().localPosition().y;
    targetLocalY = std::exchange(startY, current);
    isSwaped = true;
    play();
}

void MoveYTween::onTweenStart() {
    startY = transform().localPosition().y;
    distanceY = startY - targetLocalY;
}

void MoveYTween::onTweenEnd() {
    SetY(targetLocalY);
    EndSwapped(targetLocalY, startY, isSwaped);
}

void MoveYTween::SetY(float y) {
    engine::Vec3 p = transform().localPosition();
    p.y = y;
    transform().SetLocalPosition(p);
}

}  // namespace dw::Quellan::Tween
