/*
 * Names the middle-boss tables by member pointer, so no manager is looked up here.
 */
#include "game/monsters/MiddleBossObject.h"

#include "game/world/BalanceManager.h"

namespace dw {

void MiddleBossObject::InitOnce() {
    SetUpStaged(&BalanceManager::middleBossDefaultPowers, &BalanceManager::middleBossDefaultHps);
}

}  // namespace dw
