/*
 * Passes a blow on to the hero's health, warning effect and sounds, each looked up on its own so
 * that a missing one does not stop the rest.
 */
#include "game/world/HeroBlow.h"

#include "game/hero/PlayerHeath.h"
#include "game/hero/WarningEffect.h"
#include "game/shell/GameEsmPlayer.h"

namespace dw {

void DealBlowToHero(float damage) {
    if (PlayerHeath* health = PlayerHeath::instance.Get()) {
        health->MinusHp(damage, true);
    }
    if (WarningEffect* warning = WarningEffect::instance.Get()) {
        warning->StartWarn();
    }
    if (GameEsmPlayer* sounds = GameEsmPlayer::instance.Get()) {
        sounds->DoUnderAttackSounds();
    }
}

}  // namespace dw
