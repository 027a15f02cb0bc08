#pragma once

#include <memory>

#include "engine/AnimatorController.h"
#include "game/world/GameTag.h"

namespace dw {

// The animation states of the four walking monsters: "Idle" and "Walk"
// (looping; the triggers of the same names lead from one to the other) and
// the strikes "Attack" (sideways), "AttackTop" and "AttackBottom", played by
// name. Every strike winds up before its "Attack" event (the walker's pose
// draws back: "WindUp", "Lunge" at the blow, "Recover"), raises
// "FinishAttacking" at its end and falls back to "Idle"; no trigger cuts it
// short. The skeleton's walk rattles ("ShoutMoveSound") once per step.
//
// kind is Mummy, Skeleton, Skull or Zombie; any other kind gets the mummy's.
engine::AnimatorController WalkerAnimatorController(GameTag::UnitType kind);
// Seconds from a strike's start to its blow.
float WalkerBlowSeconds(GameTag::UnitType kind);
// One shared copy per kind, for the templates' animators.
std::shared_ptr<const engine::AnimatorController> SharedWalkerController(GameTag::UnitType kind);

}  // namespace dw
