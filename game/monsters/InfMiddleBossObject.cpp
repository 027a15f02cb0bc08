/*
 * Replaces only the set-up and the map removal with endless ones; HeavyGuardObject supplies the
 * fight.
 */
#include "game/monsters/InfMiddleBossObject.h"

#include "game/monsters/EndlessMonsterActions.h"

namespace dw {

void InfMiddleBossObject::InitOnce() {
    EndlessMonsterActions::SetUpMiddleBoss(*this, offset());
}

void InfMiddleBossObject::LeaveMap() {
    EndlessMonsterActions::DestroyOnEndlessMap(*this);
}

}  // namespace dw
