/*
 * Ties the scorpion's endless set-up and removal to the shared guard steps for arming, striking
 * and showing hits. The trigger table is measured from the first cell of posList, and both sounds
 * need a living player instance.
 */
#include "game/monsters/InfScorpionObject.h"

#include "game/monsters/EndlessMonsterActions.h"
#include "game/monsters/GuardActions.h"
#include "game/monsters/GuardTriggerTable.h"
#include "game/shell/GameEsmPlayer.h"

namespace dw {

void InfScorpionObject::InitOnce() {
    EndlessMonsterActions::SetUpMiddleBoss(*this, kOffset);
}

void InfScorpionObject::Init() {
    GuardActions::Arm(*this);
    StartAttacking();
}

void InfScorpionObject::AttackAnim() {
    // Guards front(), which must not be called on an empty list.
    if (!posList().empty()) {
        GuardActions::AttackTest(*this, GuardTriggerTable::Of(kKind), posList().front());
    }
}

void InfScorpionObject::DoCounterAttack(float damage, bool isCritical, bool isSubHit,
                                        bool isInstantKill) {
    (void)isInstantKill;
    GuardActions::ShowHeavyHit(*this, damage, isCritical, isSubHit);
}

void InfScorpionObject::Die() {
    // Death needs this order: save the position, break the body apart, remove the unit, then sound
    // from the saved place.
    const engine::Vec3 at = GuardActions::PositionOf(*this);
    GuardActions::BreakApart(*this);
    EndlessMonsterActions::DestroyOnEndlessMap(*this);
    if (GameEsmPlayer* sounds = GameEsmPlayer::instance.Get()) {
        sounds->BossBreathSounds(at);
    }
}

void InfScorpionObject::DoAttackSound() {
    if (GameEsmPlayer* sounds = GameEsmPlayer::instance.Get()) {
        sounds->BossSpearSounds(GuardActions::PositionOf(*this));
    }
}

}  // namespace dw
