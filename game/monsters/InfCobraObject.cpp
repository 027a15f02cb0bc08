/*
 * Joins the shared guard steps to the endless set-up and removal. InitOnce places and scales the
 * unit, Init arms it and starts its attacks, and Die takes it apart, off the map and then sounds.
 */
#include "game/monsters/InfCobraObject.h"

#include "game/monsters/EndlessMonsterActions.h"
#include "game/monsters/GuardActions.h"
#include "game/monsters/GuardTriggerTable.h"
#include "game/shell/GameEsmPlayer.h"

namespace dw {

void InfCobraObject::InitOnce() {
    EndlessMonsterActions::SetUpMiddleBoss(*this, kOffset);
}

void InfCobraObject::Init() {
    GuardActions::Arm(*this);
    StartAttacking();
}

void InfCobraObject::AttackAnim() {
    // The first listed cell is the anchor; front() on an empty list would be undefined.
    if (!posList().empty()) {
        GuardActions::AttackTest(*this, GuardTriggerTable::Of(kKind), posList().front());
    }
}

void InfCobraObject::DoCounterAttack(float damage, bool isCritical, bool isSubHit,
                                     bool isInstantKill) {
    (void)isInstantKill;
    GuardActions::ShowHeavyHit(*this, damage, isCritical, isSubHit);
}

void InfCobraObject::Die() {
    // Taken before the unit is destroyed, for the sound below.
    const engine::Vec3 at = GuardActions::PositionOf(*this);
    GuardActions::BreakApart(*this);
    EndlessMonsterActions::DestroyOnEndlessMap(*this);
    if (GameEsmPlayer* sounds = GameEsmPlayer::instance.Get()) {
        sounds->BossBreathSounds(at);
    }
}

}  // namespace dw
