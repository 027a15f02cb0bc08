#include "content/HazardClips.h"

#include "engine/AnimatorSystem.h"
#include "engine/Bindings.h"
#include "engine/Runtime.h"
#include "game/monsters/TrapAttackSound.h"

namespace dw {
namespace {

// Seconds at speed 1. The strike covers the trap's 0.1 s wind-up and its
// 0.6 s window, so the spikes stand exactly while they can hurt.
constexpr float kStrikeSeconds = 0.7f;
// The spikes break the floor as the window opens.
constexpr float kSoundAt = 0.1f;
constexpr float kIdleSeconds = 1.0f;

}  // namespace

engine::AnimatorController TrapAnimatorController(bool withSound) {
    engine::AnimatorController c;
    c.name = withSound ? kTrapController : kTrapSilentController;
    c.defaultState = "Idle";
    c.states.push_back({.name = "Idle", .length = kIdleSeconds, .loop = true, .events = {}});
    engine::AnimatorState strike{
        .name = "Attack", .length = kStrikeSeconds, .loop = false, .events = {}};
    if (withSound) {
        strike.events.push_back({kSoundAt, "DoSound"});
    }
    c.states.push_back(std::move(strike));
    c.transitions.push_back(
        {.from = "", .to = "Attack", .trigger = "Attack", .canTransitionToSelf = true});
    c.transitions.push_back(
        {.from = "Attack", .to = "Idle", .trigger = "", .canTransitionToSelf = false});
    return c;
}

void InstallHazards(engine::Runtime& runtime) {
    engine::Bindings& bindings = runtime.bindings();
    if (!bindings.Has("TrapAttackSound::DoSound")) {
        bindings.Bind("TrapAttackSound::DoSound", &TrapAttackSound::DoSound);
    }
    engine::AnimatorSystem& animators = engine::AnimatorSystem::Of(runtime);
    animators.Register(TrapAnimatorController(true));
    animators.Register(TrapAnimatorController(false));
}

}  // namespace dw
