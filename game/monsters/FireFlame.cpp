/*
 * Turns the flame sprite on at each enable and off again after burnSeconds.
 */
#include "game/monsters/FireFlame.h"

namespace dw {

void FireFlame::OnEnable() {
    StartRoutine("Burn", Burn());
}

engine::Routine FireFlame::Burn() {
    if (engine::SpriteRenderer* flames = sr.Get()) {
        flames->SetEnabled(true);
    }
    co_await engine::WaitForSeconds(burnSeconds);
    // Looked up afresh, since the renderer may have gone during the wait.
    if (engine::SpriteRenderer* flames = sr.Get()) {
        flames->SetEnabled(false);
    }
}

}  // namespace dw
