/*
 * Runs the coffin's endless fight: set-up by the endless actions, strikes and hit display by the
 * shared guard ones. Its anchor is the first cell of posList, from which the six trigger cells are
 * measured.
 */
#include "game/monsters/InfCoffinObject.h"

#include "game/monsters/EndlessMonsterActions.h"
#include "game/monsters/GuardActions.h"
#include "game/monsters/GuardTriggerTable.h"
#include "game/shell/GameEsmPlayer.h"

namespace dw {

void InfCoffinObject::InitOnce() {
    EndlessMonsterActions::SetUpMiddleBoss(*this, kOffset);
}

void InfCoffinObject::Init() {
    GuardActions::Arm(*this);
    StartAttacking();
}

void InfCoffinObject::AttackAnim() {
    // A unit holding no cells has no anchor, so the test is skipped.
    if (!posList().empty()) {
        GuardActions::AttackTest(*this, GuardTriggerTable::Of(kKind), posList().front());
    }
}

void InfCoffinObject::DoCounterAttack(float damage, bool isCritical, bool isSubHit,
                                      bool isInstantKill) {
    (void)isInstantKill;
    GuardActions::ShowHeavyHit(*this, damage, isCritical, isSubHit);
}

void InfCoffinObject::Die() {
    const engine::Vec3 at = GuardActions::PositionOf(*this);
    GuardActions::BreakApart(*this);
    // Body parts come apart before this removal, and the sound uses the saved position.
    EndlessMonsterActions::DestroyOnEndlessMap(*this);
    if (GameEsmPlayer* sounds = GameEsmPlayer::instance.Get()) {
        sounds->zombieDeadSounds(at);
    }
}

}  // namespace dw
