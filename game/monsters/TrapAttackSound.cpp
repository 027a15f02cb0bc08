/*
 * Plays the trap sound at this component's own position, or nothing without a sound player.
 */
#include "game/monsters/TrapAttackSound.h"

#include "engine/Transform.h"
#include "game/shell/GameEsmPlayer.h"

namespace dw {

void TrapAttackSound::DoSound() {
    if (GameEsmPlayer* sounds = GameEsmPlayer::instance.Get()) {
        sounds->DoTrapSounds(transform().position());
    }
}

}  // namespace dw
