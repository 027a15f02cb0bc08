/*
 * Runs a heavy monster's life by handing each step to GuardActions, with the kind, offset and
 * sounds fixed at construction. Init arms the unit and starts its attacks, AttackAnim tests the
 * cells of its kind, and Die ends it. LeaveMap is virtual, so a subclass can change how the unit
 * goes without touching the order of death.
 */
#include "game/monsters/HeavyGuardObject.h"

#include "game/monsters/GuardActions.h"
#include "game/monsters/GuardTriggerTable.h"
#include "game/shell/GameEsmPlayer.h"

namespace dw {

HeavyGuardObject::HeavyGuardObject(GameTag::UnitType kind, engine::Vec2 offset, Sound deathSound,
                                   Sound attackSound)
    : kind_(kind), offset_(offset), deathSound_(deathSound), attackSound_(attackSound) {}

void HeavyGuardObject::SetUpStaged(std::vector<float> BalanceManager::*powers,
                                   std::vector<float> BalanceManager::*hps) {
    GuardActions::RefuseSpecialHits(*this);
    GuardActions::SetUpStaged(*this, powers, hps, offset_);
}

void HeavyGuardObject::Init() {
    // Arming comes first because the attack test does nothing on a disarmed unit.
    GuardActions::Arm(*this);
    StartAttacking();
}

void HeavyGuardObject::AttackAnim() {
    GuardActions::AttackTestAtAnchor(*this, GuardTriggerTable::Of(kind_));
}

void HeavyGuardObject::DoCounterAttack(float damageTaken, bool isCritical, bool isSubHit,
                                       bool isInstantKill) {
    (void)isInstantKill;
    GuardActions::ShowHeavyHit(*this, damageTaken, isCritical, isSubHit);
}

void HeavyGuardObject::Die() {
    // Read before the object goes with its map cells.
    const engine::Vec3 at = GuardActions::PositionOf(*this);
    GuardActions::BreakApart(*this);
    LeaveMap();
    // Either the player or the sound may be missing, and calling through a null member pointer is
    // undefined.
    if (GameEsmPlayer* sounds = GameEsmPlayer::instance.Get(); sounds != nullptr && deathSound_) {
        (sounds->*deathSound_)(at);
    }
}

void HeavyGuardObject::LeaveMap() {
    GuardActions::LeaveStagedMap(*this);
}

void HeavyGuardObject::PlayAttackSound() {
    if (GameEsmPlayer* sounds = GameEsmPlayer::instance.Get(); sounds != nullptr && attackSound_) {
        (sounds->*attackSound_)(GuardActions::PositionOf(*this));
    }
}

}  // namespace dw
