#pragma once

#include <span>
#include <string>

#include "engine/AnimatorController.h"
#include "game/world/GameTag.h"

namespace engine {
class Runtime;
}

namespace dw {

// The endless monsters' animation states: a looping "Idle", the attack
// states their trigger cells name ("AttackTop", "AttackBottom" and
// "Attack" for the one-cell monsters; the staged twin's states for the
// middle bosses), and the trigger "Idle" back from any state. Each attack
// state raises "Attack" at its blow and "FinishAttacking" at its end; the
// golem's and the scorpion's also "DoAttackSound" just before the blow.
std::span<const GameTag::UnitType> InfinityMonsterKinds();
// "Inf" and the kind's name ("InfMummy").
std::string InfinityControllerName(GameTag::UnitType kind);
engine::AnimatorController InfinityMonsterAnimatorController(GameTag::UnitType kind);

// Registers the controllers and binds the methods their events call. Safe
// to call more than once.
void InstallInfinityMonsters(engine::Runtime& runtime);

}  // namespace dw
