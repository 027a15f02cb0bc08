/*
 * Supplies the fire ball's sounds and its impact shake; the launch sound comes before Travel() so
 * that it plays from the ball's starting position, and a missing sound player or shaker is simply
 * passed over.
 */
#include "game/monsters/BossBall.h"

#include "engine/Transform.h"
#include "game/hero/CameraShaker.h"
#include "game/shell/GameEsmPlayer.h"

namespace dw {

void BossBall::Move() {
    if (GameEsmPlayer* sounds = GameEsmPlayer::instance.Get()) {
        sounds->BossFireBallSounds(transform().position());
    }
    Travel();
}

void BossBall::ShakeOnImpact() {
    if (CameraShaker* shaker = CameraShaker::instance.Get()) {
        shaker->ShakePosition(1.0f, 0.05f, 30, 90.0f);
    }
}

void BossBall::PlayImpactSound() {
    if (GameEsmPlayer* sounds = GameEsmPlayer::instance.Get()) {
        sounds->BossFireBallHitSounds(transform().position());
    }
}

}  // namespace dw
