/*
 * Awake starts the idle state and an endless feeding timer; FinishEating returns the animation to
 * idle without touching that timer.
 */
#include "game/shell/Camel.h"

namespace dw {

void Camel::Awake() {
    // Replaces any scene value, and must precede the routine, which copies the wait once.
    waitTime = 10;
    if (engine::Animator* animator = aniamtor.Get()) {
        animator->Play("Idle");
    }
    StartRoutine("DoAnim", DoAnim());
}

engine::Routine Camel::DoAnim() {
    const float wait = waitTime;
    for (;;) {
        co_await engine::WaitForSeconds(wait);
        if (engine::Animator* animator = aniamtor.Get()) {
            animator->Play("Eating");
        }
    }
}

void Camel::FinishEating() {
    if (engine::Animator* animator = aniamtor.Get()) {
        animator->Play("Idle");
    }
}

}  // namespace dw
