/*
 * Hides the spike on enable, then in each LateUpdate matches its renderer to whether the animator
 * is in the strike state, writing only on a change.
 */
#include "game/monsters/TrapSpike.h"

namespace dw {

void TrapSpike::OnEnable() {
    if (engine::SpriteRenderer* spike = sr.Get()) {
        spike->SetEnabled(false);
    }
}

void TrapSpike::LateUpdate() {
    engine::SpriteRenderer* spike = sr.Get();
    const engine::Animator* part = animator.Get();
    if (spike != nullptr && part != nullptr) {
        const bool striking = part->IsInState(kStrikeState);
        if (spike->enabled() != striking) {
            spike->SetEnabled(striking);
        }
    }
}

}  // namespace dw
