/*
 * Scales and places a boss once, then arms it and starts its attacks and breath routine at each
 * Init. Attack tests are anchored at its first cell, and hits are shown as heavy ones. Death takes
 * it off the map before its last sound plays.
 */
#include "game/monsters/SekhmetObject.h"

#include "game/monsters/GuardActions.h"
#include "game/monsters/GuardTriggerTable.h"
#include "game/shell/GameEsmPlayer.h"
#include "game/world/BalanceManager.h"

namespace dw {

void SekhmetObject::InitOnce() {
    GuardActions::RefuseSpecialHits(*this);
    if (const BalanceManager* balance = BalanceManager::instance.Get()) {
        GuardActions::ScaleForStage(*this, balance->bossDefaultPowers, balance->bossDefaultHps);
    } else {
        // Empty tables stand in for a missing balance manager, so the later steps still run.
        GuardActions::ScaleForStage(*this, {}, {});
    }
    GuardActions::SetBarFill(*this, 1);
    // Shifts from the current position, so it belongs in the one-time setup.
    GuardActions::MoveBy(*this, kOffset);
}

void SekhmetObject::Init() {
    GuardActions::Arm(*this);
    StartAttacking();
    StartRoutine(kBreathRoutine, DoBreath());
}

void SekhmetObject::AttackAnim() {
    if (!posList().empty()) {
        GuardActions::AttackTest(*this, GuardTriggerTable::Of(kKind), posList().front());
    }
}

// The heavy-hit display takes no instant-kill flag, so such a hit is shown like the others.
void SekhmetObject::DoCounterAttack(float damage, bool isCritical, bool isSubHit,
                                    bool isInstantKill) {
    (void)isInstantKill;
    GuardActions::ShowHeavyHit(*this, damage, isCritical, isSubHit);
}

void SekhmetObject::Die() {
    // The sound needs this place after the boss has left the map.
    const engine::Vec3 at = GuardActions::PositionOf(*this);
    GuardActions::BreakApart(*this);
    GuardActions::LeaveStagedMap(*this);
    if (GameEsmPlayer* sounds = GameEsmPlayer::instance.Get()) {
        sounds->BossBreathSounds(at);
    }
}

void SekhmetObject::DoAttackSound() {
    if (GameEsmPlayer* sounds = GameEsmPlayer::instance.Get()) {
        sounds->BossSpearSounds(GuardActions::PositionOf(*this));
    }
}

engine::Routine SekhmetObject::DoBreath() {
    return GuardActions::Breathe(*this);
}

}  // namespace dw
