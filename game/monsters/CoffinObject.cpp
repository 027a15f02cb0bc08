/*
 * Supplies the coffin's set-up, attack, hit and death steps, nearly all through GuardActions. The
 * stage scales its health and damage, and the kind's trigger table, read from the first occupied
 * cell, decides when it strikes.
 */
#include "game/monsters/CoffinObject.h"

#include "game/monsters/GuardActions.h"
#include "game/monsters/GuardTriggerTable.h"
#include "game/shell/GameEsmPlayer.h"
#include "game/world/BalanceManager.h"

namespace dw {

void CoffinObject::InitOnce() {
    GuardActions::RefuseSpecialHits(*this);
    if (const BalanceManager* balance = BalanceManager::instance.Get()) {
        GuardActions::ScaleForStage(*this, balance->middleBossDefaultPowers,
                                    balance->middleBossDefaultHps);
    } else {
        // With no balance manager, ScaleForStage finds no weights either, so the coffin gets
        // damage 0 and health 1.
        GuardActions::ScaleForStage(*this, {}, {});
    }
    GuardActions::SetBarFill(*this, 1);
    GuardActions::MoveBy(*this, kOffset);
}

void CoffinObject::Init() {
    GuardActions::Arm(*this);
    StartAttacking();
}

void CoffinObject::AttackAnim() {
    if (!posList().empty()) {
        GuardActions::AttackTest(*this, GuardTriggerTable::Of(kKind), posList().front());
    }
}

void CoffinObject::DoCounterAttack(float damage, bool isCritical, bool isSubHit,
                                   bool isInstantKill) {
    (void)isInstantKill;
    GuardActions::ShowHeavyHit(*this, damage, isCritical, isSubHit);
}

void CoffinObject::Die() {
    // Read before the unit leaves the map, so that the sound needs nothing from a removed object.
    const engine::Vec3 at = GuardActions::PositionOf(*this);
    GuardActions::BreakApart(*this);
    GuardActions::LeaveStagedMap(*this);
    if (GameEsmPlayer* sounds = GameEsmPlayer::instance.Get()) {
        sounds->zombieDeadSounds(at);
    }
}

}  // namespace dw
