#include "content/HeroClips.h"

#include <string>

namespace dw {
namespace {

// Clip lengths in seconds at speed 1. The hero animates at speed 3, so one
// action clip lasts exactly one step lock (1/3 s) and a held joystick chains
// them without a gap; invincibility's 3.6 keeps pace with the shorter lock.
constexpr float kActionSeconds = 1.0f;
constexpr float kIdleSeconds = 2.0f;
// The death plays at speed 1: a second and a half of falling before the
// result, long enough to read what killed the hero.
constexpr float kDeadSeconds = 1.5f;

constexpr const char* kActions[] = {
    "Walk",    "AttackNext", "AttackTop", "AttackBottom",  "AttackBottomNext", "AttackTopNext",
    "DigNext", "DigTop",     "DigBottom", "DigBottomNext", "DigTopNext",
};

}  // namespace

engine::AnimatorController HeroAnimatorController() {
    engine::AnimatorController c;
    c.name = kHeroController;
    c.defaultState = "Idle";
    c.states.push_back({.name = "Idle", .length = kIdleSeconds, .loop = true, .events = {}});
    for (const char* action : kActions) {
        c.states.push_back({.name = action, .length = kActionSeconds, .loop = false, .events = {}});
        // Back to rest when a step's clip ends with no step after it.
        c.transitions.push_back(
            {.from = action, .to = "Idle", .trigger = "", .canTransitionToSelf = false});
    }
    c.states.push_back({.name = "Dead",
                        .length = kDeadSeconds,
                        .loop = false,
                        .events = {{kDeadSeconds, "DoThingsAfterDie"}}});
    return c;
}

}  // namespace dw
