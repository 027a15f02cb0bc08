#include "content/PetClips.h"

namespace dw {
namespace {

// Seconds at speed 1. The pet rears back for a quarter second, shoots, and
// settles for another quarter before it goes back to searching, so a salvo
// is never in the air when the next search starts 3 s later anyway.
constexpr float kIdleSeconds = 1.0f;
constexpr float kAttackSeconds = 0.5f;
constexpr float kShotAt = 0.25f;

}  // namespace

engine::AnimatorController PetAnimatorController() {
    engine::AnimatorController c;
    c.name = kPetController;
    c.defaultState = "Idle";
    c.states.push_back({.name = "Idle", .length = kIdleSeconds, .loop = true, .events = {}});
    c.states.push_back({.name = "Attack",
                        .length = kAttackSeconds,
                        .loop = false,
                        .events = {{kShotAt, "Shoot"}, {kAttackSeconds, "ReturnToIdle"}}});
    return c;
}

}  // namespace dw
