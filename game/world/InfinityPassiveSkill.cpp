/*
 * Marks a skill owned once the counter's best is at least its unlock depth; without a registered
 * counter the flag stays as it was.
 */
#include "game/world/InfinityPassiveSkill.h"

#include "game/world/InfinityPedometer.h"

namespace dw {

void InfinityPassiveSkill::SetData() {
    const InfinityPedometer* counter = InfinityPedometer::instance.Get();
    if (counter != nullptr && counter->bestScore() >= unlockLevel_) {
        isHas_ = true;
    }
}

}  // namespace dw
