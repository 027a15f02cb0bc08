#pragma once

#include "engine/AnimatorController.h"

namespace engine {
class Runtime;
}

namespace dw {

// The floor trap's animation: four parts that rest in "Idle" and play
// "Attack" on the trigger of the same name. The strike lasts as long as the
// trap's cycle keeps its window open; the sounding part's clip calls
// TrapAttackSound::DoSound as the spikes come up, the other three are
// silent so one strike plays one sound.
inline constexpr const char* kTrapController = "Trap";
inline constexpr const char* kTrapSilentController = "TrapPart";
engine::AnimatorController TrapAnimatorController(bool withSound);

// Registers the hazards' animation states and the method their events
// call. Safe to call more than once.
void InstallHazards(engine::Runtime& runtime);

}  // namespace dw
