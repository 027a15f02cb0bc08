/*
 * Supplies the scale hooks of the base tween: the span between both scales is fixed at the start,
 * and each frame takes a curved share of it off fromScale.
 */
#include "game/services/Quellan/Tween/ScaleTween.h"

#include <utility>

#include "game/services/Quellan/Logger.h"

namespace dw::Quellan::Tween {

void ScaleTween::Awake() {
    KeepOriginalStartDelay();
    if (playOnStart) {
        play();
    }
}

void ScaleTween::playReverse() {
    PlaySwapped(fromScale, toScale, isSwaped);
}

void ScaleTween::playTween() {
    isCoroutineStart = false;
    play();
}

void ScaleTween::playReverseTween() {
    startDelay = 0;
    playReverse();
}

void ScaleTween::onTweenStart() {
    deltaScale = fromScale - toScale;
    if (repositionAtStart) {
        transform().SetLocalPosition(startPosition);
        repositionAtStart = false;
    }
}

void ScaleTween::onTweenEnd() {
    Logger::debug("on tween end ");
    // Must precede EndSwapped, which after a reverse run exchanges the scales and would make
    // toScale the wrong end.
    transform().SetLocalScale(toScale);
    EndSwapped(fromScale, toScale, isSwaped);
}

}  // namespace dw::Quellan::Tween
