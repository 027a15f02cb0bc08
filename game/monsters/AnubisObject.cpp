/*
 * Drives the boss through the shared GuardActions helpers, passing itself to each. InitOnce scales
 * its stats and places it, while Init arms it and starts its attacks and its breath routine.
 * Attacks are tested with its kind's trigger table from the first cell it occupies, and skipped
 * when it occupies none.
 */
#include "game/monsters/AnubisObject.h"

#include "game/monsters/GuardActions.h"
#include "game/monsters/GuardTriggerTable.h"
#include "game/shell/GameEsmPlayer.h"
#include "game/world/BalanceManager.h"

namespace dw {

void AnubisObject::InitOnce() {
    GuardActions::RefuseSpecialHits(*this);
    if (const BalanceManager* balance = BalanceManager::instance.Get()) {
        GuardActions::ScaleForStage(*this, balance->bossDefaultPowers, balance->bossDefaultHps);
    } else {
        // Without a BalanceManager the scaling still runs, on empty tables.
        GuardActions::ScaleForStage(*this, {}, {});
    }
    GuardActions::SetBarFill(*this, 1);
    GuardActions::MoveBy(*this, kOffset);
}

void AnubisObject::Init() {
    GuardActions::Arm(*this);
    StartAttacking();
    StartRoutine(kBreathRoutine, DoBreath());
}

void AnubisObject::AttackAnim() {
    if (!posList().empty()) {
        GuardActions::AttackTest(*this, GuardTriggerTable::Of(kKind), posList().front());
    }
}

void AnubisObject::DoCounterAttack(float damage, bool isCritical, bool isSubHit,
                                   bool isInstantKill) {
    (void)isInstantKill;
    GuardActions::ShowHeavyHit(*this, damage, isCritical, isSubHit);
}

void AnubisObject::Die() {
    // Taken first so the sound plays where the boss stood, whatever the next two steps do to the
    // body.
    const engine::Vec3 at = GuardActions::PositionOf(*this);
    GuardActions::BreakApart(*this);
    GuardActions::LeaveStagedMap(*this);
    if (GameEsmPlayer* sounds = GameEsmPlayer::instance.Get()) {
        sounds->BossBreathSounds(at);
    }
}

engine::Routine AnubisObject::DoBreath() {
    return GuardActions::Breathe(*this);
}

}  // namespace dw
