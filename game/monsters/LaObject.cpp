/*
 * Takes a stage boss through its life: scaling and placement once, then arming, attacking and
 * breathing at each Init, and last its break-up and removal. The shared guard helpers do the work;
 * these methods choose the tables and the order.
 */
#include "game/monsters/LaObject.h"

#include "game/monsters/GuardActions.h"
#include "game/monsters/GuardTriggerTable.h"
#include "game/shell/GameEsmPlayer.h"
#include "game/world/BalanceManager.h"

namespace dw {

void LaObject::InitOnce() {
    GuardActions::RefuseSpecialHits(*this);
    if (const BalanceManager* balance = BalanceManager::instance.Get()) {
        GuardActions::ScaleForStage(*this, balance->bossDefaultPowers, balance->bossDefaultHps);
    } else {
        // Without the balance manager the scaling still runs, on empty tables.
        GuardActions::ScaleForStage(*this, {}, {});
    }
    GuardActions::SetBarFill(*this, 1);
    // A relative move: running it twice would shift the boss twice.
    GuardActions::MoveBy(*this, kOffset);
}

void LaObject::Init() {
    GuardActions::Arm(*this);
    StartAttacking();
    StartRoutine(kBreathRoutine, DoBreath());
}

void LaObject::AttackAnim() {
    // The first cell anchors the trigger table; a boss holding no cell tests nothing.
    if (!posList().empty()) {
        GuardActions::AttackTest(*this, GuardTriggerTable::Of(kKind), posList().front());
    }
}

void LaObject::DoCounterAttack(float damage, bool isCritical, bool isSubHit, bool isInstantKill) {
    (void)isInstantKill;
    GuardActions::ShowHeavyHit(*this, damage, isCritical, isSubHit);
}

void LaObject::Die() {
    const engine::Vec3 at = GuardActions::PositionOf(*this);
    GuardActions::BreakApart(*this);
    GuardActions::LeaveStagedMap(*this);
    if (GameEsmPlayer* sounds = GameEsmPlayer::instance.Get()) {
        sounds->BossBreathSounds(at);
    }
}

engine::Routine LaObject::DoBreath() {
    return GuardActions::Breathe(*this);
}

}  // namespace dw
