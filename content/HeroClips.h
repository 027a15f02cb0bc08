#pragma once

#include "engine/AnimatorController.h"

namespace dw {

// The hero's animation states: idle, walk, the five dig and five attack
// poses, and the death whose closing event ends the run. The name the
// hero's animator finds it by is kHeroController.
inline constexpr const char* kHeroController = "Player";
engine::AnimatorController HeroAnimatorController();

}  // namespace dw
