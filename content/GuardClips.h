#pragma once

#include <span>
#include <string_view>

#include "engine/AnimatorController.h"
#include "game/world/GameTag.h"

namespace engine {
class AnimatorSystem;
}

namespace dw {

// The animation states of the mimic, the middle bosses and the bosses: a
// looping "Idle", every attack state their trigger cells name, and the
// trigger "Idle" back from any state. Each attack state winds up before
// its "Attack" event and re-arms with "FinishAttacking" at its end; the
// golem's, scorpion's, Set's and Sekhmet's also sound with
// "DoAttackSound" just before the blow.
//
// The endless twins of the middle bosses strike from the same cells with
// the same states, so they can share these controllers.
std::span<const GameTag::UnitType> GuardKinds();
// The controller's registered name: the kind's own name.
std::string_view GuardControllerName(GameTag::UnitType kind);
engine::AnimatorController GuardAnimatorController(GameTag::UnitType kind);
void RegisterGuardClips(engine::AnimatorSystem& animators);

}  // namespace dw
