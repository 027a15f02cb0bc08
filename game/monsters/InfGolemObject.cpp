/*
 * Drives the golem through the endless set-up, the shared attack test and its death, and voices
 * its blows. Attack and death sounds are separate calls on the same player, each skipped when
 * there is none.
 */
#include "game/monsters/InfGolemObject.h"

#include "game/monsters/EndlessMonsterActions.h"
#include "game/monsters/GuardActions.h"
#include "game/monsters/GuardTriggerTable.h"
#include "game/shell/GameEsmPlayer.h"

namespace dw {

void InfGolemObject::InitOnce() {
    EndlessMonsterActions::SetUpMiddleBoss(*this, kOffset);
}

void InfGolemObject::Init() {
    // Armed before the routine starts, so its first test can already strike.
    GuardActions::Arm(*this);
    StartAttacking();
}

void InfGolemObject::AttackAnim() {
    if (!posList().empty()) {
        GuardActions::AttackTest(*this, GuardTriggerTable::Of(kKind), posList().front());
    }
}

void InfGolemObject::DoCounterAttack(float damage, bool isCritical, bool isSubHit,
                                     bool isInstantKill) {
    (void)isInstantKill;
    // A heavy hit looks the same for an instant kill, so that flag is not passed on.
    GuardActions::ShowHeavyHit(*this, damage, isCritical, isSubHit);
}

void InfGolemObject::Die() {
    const engine::Vec3 at = GuardActions::PositionOf(*this);
    GuardActions::BreakApart(*this);
    EndlessMonsterActions::DestroyOnEndlessMap(*this);
    if (GameEsmPlayer* sounds = GameEsmPlayer::instance.Get()) {
        sounds->BossBreathSounds(at);
    }
}

void InfGolemObject::DoAttackSound() {
    // Plays where the unit stands now, not at a saved position.
    if (GameEsmPlayer* sounds = GameEsmPlayer::instance.Get()) {
        sounds->golemAttackSounds(GuardActions::PositionOf(*this));
    }
}

}  // namespace dw
