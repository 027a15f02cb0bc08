/*
 * Switches off the hit area and reveals the body before the fall begins, then supplies the
 * landing's shake and sound; a meteor without a body still travels.
 */
#include "game/monsters/BossMeteor.h"

#include "engine/Transform.h"
#include "game/hero/CameraShaker.h"
#include "game/shell/GameEsmPlayer.h"

namespace dw {

void BossMeteor::Move() {
    SetHitArea(false);
    if (body) {
        body->SetActive(true);
    }
    Travel();
}

void BossMeteor::ShakeOnImpact() {
    if (CameraShaker* shaker = CameraShaker::instance.Get()) {
        shaker->ShakePosition(2.0f, 0.2f, 50, 90.0f);
    }
}

void BossMeteor::PlayImpactSound() {
    if (GameEsmPlayer* sounds = GameEsmPlayer::instance.Get()) {
        sounds->BossMeteorHitSounds(transform().position());
    }
}

}  // namespace dw
