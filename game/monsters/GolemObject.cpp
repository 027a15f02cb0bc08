/*
 * Supplies the golem's set-up, attack, hit and death steps, nearly all through GuardActions, and
 * its attack sound. The stage scales health and damage, and a match in the kind's trigger table,
 * read from the first occupied cell, starts an attack.
 */
#include "game/monsters/GolemObject.h"

#include "game/monsters/GuardActions.h"
#include "game/monsters/GuardTriggerTable.h"
#include "game/shell/GameEsmPlayer.h"
#include "game/world/BalanceManager.h"

namespace dw {

void GolemObject::InitOnce() {
    GuardActions::RefuseSpecialHits(*this);
    if (const BalanceManager* balance = BalanceManager::instance.Get()) {
        GuardActions::ScaleForStage(*this, balance->middleBossDefaultPowers,
                                    balance->middleBossDefaultHps);
    } else {
        // The empty tables lead to damage 0 and health 1, because ScaleForStage finds no weights
        // without a balance manager.
        GuardActions::ScaleForStage(*this, {}, {});
    }
    GuardActions::SetBarFill(*this, 1);
    GuardActions::MoveBy(*this, kOffset);
}

void GolemObject::Init() {
    GuardActions::Arm(*this);
    StartAttacking();
}

void GolemObject::AttackAnim() {
    if (!posList().empty()) {
        GuardActions::AttackTest(*this, GuardTriggerTable::Of(kKind), posList().front());
    }
}

void GolemObject::DoCounterAttack(float damage, bool isCritical, bool isSubHit,
                                  bool isInstantKill) {
    (void)isInstantKill;
    // The instant-kill flag goes no further: the heavy hit has no display for it.
    GuardActions::ShowHeavyHit(*this, damage, isCritical, isSubHit);
}

void GolemObject::Die() {
    // Taken first, so that the death sound does not depend on the object after its removal.
    const engine::Vec3 at = GuardActions::PositionOf(*this);
    GuardActions::BreakApart(*this);
    GuardActions::LeaveStagedMap(*this);
    if (GameEsmPlayer* sounds = GameEsmPlayer::instance.Get()) {
        sounds->BossBreathSounds(at);
    }
}

void GolemObject::DoAttackSound() {
    if (GameEsmPlayer* sounds = GameEsmPlayer::instance.Get()) {
        sounds->golemAttackSounds(GuardActions::PositionOf(*this));
    }
}

}  // namespace dw
