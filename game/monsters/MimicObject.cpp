/*
 * Plays a monster that poses as a chest. InitOnce scales it from the normal-unit tables and places
 * it, Init readies it and starts its attacks, and bites and hits go through the shared guard
 * helpers. Its death sounds like a box opening.
 */
#include "game/monsters/MimicObject.h"

#include "game/monsters/GuardActions.h"
#include "game/monsters/GuardTriggerTable.h"
#include "game/shell/GameEsmPlayer.h"
#include "game/world/BalanceManager.h"

namespace dw {

void MimicObject::InitOnce() {
    GuardActions::SetUpStaged(*this, &BalanceManager::normalUnitDefaultPowers,
                              &BalanceManager::normalUnitDefaultHps, kOffset);
}

void MimicObject::Init() {
    // Repeated at each activation, before the mimic starts attacking.
    GuardActions::SetBarShown(*this, false);
    GuardActions::Arm(*this);
    StartAttacking();
}

void MimicObject::AttackAnim() {
    GuardActions::AttackTestAtAnchor(*this, GuardTriggerTable::Of(kKind));
}

void MimicObject::DoCounterAttack(float damageTaken, bool isCritical, bool isSubHit,
                                  bool isInstantKill) {
    GuardActions::ShowLightHit(*this, damageTaken, isCritical, isSubHit, isInstantKill);
}

void MimicObject::Die() {
    GuardActions::BreakApart(*this);
    GuardActions::LeaveStagedMap(*this);
    // Heard at the camera, like any box that opens.
    if (GameEsmPlayer* sounds = GameEsmPlayer::instance.Get()) {
        sounds->BoxOpenSounds();
    }
}

}  // namespace dw
