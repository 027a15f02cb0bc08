#pragma once

#include "engine/AnimatorController.h"

namespace dw {

// The attack pet's animation states: a looping "Idle" and a one-shot
// "Attack" whose events fire the salvo ("Shoot") and hand back to the idle
// search ("ReturnToIdle"). The pet's animator finds it by kPetController.
inline constexpr const char* kPetController = "AttackPet";
engine::AnimatorController PetAnimatorController();

}  // namespace dw
