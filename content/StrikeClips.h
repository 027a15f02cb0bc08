#pragma once

#include <span>
#include <string>

#include "engine/AnimatorController.h"
#include "game/monsters/GuardTriggerTable.h"

namespace dw {

// Seconds at speed 1 of one attack state: its length, the blow and the
// spear or stomp a moment before it.
struct StrikeTiming {
    float length;
    float blow;
    float sound;
};

// The controller every stationary monster fights with: a looping "Idle",
// one attack state for each state the trigger cells name, and the trigger
// "Idle" back from any state. Each attack state raises "Attack" at its
// blow and "FinishAttacking" at its end; with soundsItsAttack also
// "DoAttackSound" at its sound.
engine::AnimatorController StrikeAnimatorController(std::string name,
                                                    std::span<const GuardTriggerTable::Cell> cells,
                                                    StrikeTiming timing, bool soundsItsAttack);

}  // namespace dw
