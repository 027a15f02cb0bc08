/*
 * Runs a tween as a coroutine. play() launches Run, which resets the clock, waits out the optional
 * delay and then, frame by frame, takes the elapsed share from getProgress and calls the subclass
 * hooks until that share passes 1.
 */
#include "game/services/Quellan/Tween/QuellanTween.h"

#include "engine/Runtime.h"

namespace dw::Quellan::Tween {

void QuellanTween::play() {
    if (!isCoroutineStart) {
        StartRun();
    }
}

void QuellanTween::StartRun() {
    StartRoutine("QuellanTween", Run());
}

float QuellanTween::getProgress() {
    timeSinceStartTween +=
        ignoreTimeScale ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
    // A zero duration passes 1 at once.
    return duration > 0 ? timeSinceStartTween / duration : 2.0f;
}

engine::Routine QuellanTween::Run() {
    timeSinceStartTween = 0;
    isCoroutineStart = true;
    // A tween that follows the time scale starts at once.
    if (ignoreTimeScale && startDelay > 0) {
        co_await engine::WaitForSecondsRealtime(startDelay);
    }
    onTweenStart();
    if (onStart) {
        onStart();
    }
    for (;;) {
        progress_ = getProgress();
        if (progress_ <= 1) {
            onTween();
            co_await engine::WaitForNextFrame{};
            continue;
        }
        onTweenEnd();
        // The list is copied, so a callback may change onEnd without upsetting this loop.
        const auto ends = onEnd;
        for (const auto& end : ends) {
            if (end) {
                end();
            }
        }
        // Cleared after the callbacks, so a plain play() from one of them does nothing.
        isCoroutineStart = false;
        co_return;
    }
}

}  // namespace dw::Quellan::Tween
