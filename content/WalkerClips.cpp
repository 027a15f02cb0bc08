#include "content/WalkerClips.h"

#include <array>
#include <string>

namespace dw {
namespace {

using Kind = GameTag::UnitType;

struct WalkerTiming {
    Kind kind;
    const char* name;
    // Seconds of one strike at speed 1, and the moment its blow lands. The
    // wind-up before the blow is what lets a hero who reads it step away
    // (his step lock is a third of a second); the end of the strike is when
    // the monster may strike again.
    float attackSeconds;
    float blowAt;
    // One loop of the walk: the kind's step time, so each step shows one
    // stride.
    float walkSeconds;
};

// The slow walkers strike heavily and late; the skull snaps.
constexpr std::array<WalkerTiming, 4> kTimings = {{
    {Kind::Mummy, "MummyWalker", 1.0f, 0.6f, 1.0f},
    {Kind::Skeleton, "SkeletonWalker", 0.9f, 0.5f, 0.8f},
    {Kind::Skull, "SkullWalker", 0.7f, 0.4f, 0.5f},
    {Kind::Zombie, "ZombieWalker", 1.1f, 0.7f, 1.0f},
}};

constexpr float kIdleSeconds = 1.5f;
// How long the lunge is held before the walker settles back.
constexpr float kLungeHold = 0.12f;
// The skeleton's rattle, just after the foot leaves the ground.
constexpr float kRattleAt = 0.1f;

constexpr const char* kStrikes[] = {"Attack", "AttackTop", "AttackBottom"};

const WalkerTiming& TimingOf(Kind kind) {
    for (const WalkerTiming& t : kTimings) {
        if (t.kind == kind) {
            return t;
        }
    }
    return kTimings[0];
}

}  // namespace

engine::AnimatorController WalkerAnimatorController(GameTag::UnitType kind) {
    const WalkerTiming& t = TimingOf(kind);
    engine::AnimatorController c;
    c.name = t.name;
    c.defaultState = "Idle";
    c.states.push_back({.name = "Idle", .length = kIdleSeconds, .loop = true, .events = {}});
    std::vector<engine::AnimationEvent> walkEvents;
    if (t.kind == Kind::Skeleton) {
        walkEvents.push_back({kRattleAt, "ShoutMoveSound"});
    }
    c.states.push_back(
        {.name = "Walk", .length = t.walkSeconds, .loop = true, .events = std::move(walkEvents)});
    for (const char* strike : kStrikes) {
        c.states.push_back({.name = strike,
                            .length = t.attackSeconds,
                            .loop = false,
                            .events = {{0, "WindUp"},
                                       {t.blowAt, "Attack"},
                                       {t.blowAt, "Lunge"},
                                       {t.blowAt + kLungeHold, "Recover"},
                                       {t.attackSeconds, "FinishAttacking"}}});
        c.transitions.push_back(
            {.from = strike, .to = "Idle", .trigger = "", .canTransitionToSelf = false});
    }
    // Only between rest and walk: a strike is never cut short, so a hero who
    // steps away after it began still takes its blow, and a walk asked for
    // meanwhile starts when it is over.
    c.transitions.push_back({.from = "Idle", .to = "Walk", .trigger = "Walk"});
    c.transitions.push_back({.from = "Walk", .to = "Idle", .trigger = "Idle"});
    return c;
}

float WalkerBlowSeconds(GameTag::UnitType kind) {
    return TimingOf(kind).blowAt;
}

std::shared_ptr<const engine::AnimatorController> SharedWalkerController(GameTag::UnitType kind) {
    static const std::array<std::shared_ptr<const engine::AnimatorController>, 4> shared = [] {
        std::array<std::shared_ptr<const engine::AnimatorController>, 4> made;
        for (std::size_t i = 0; i < kTimings.size(); ++i) {
            made[i] = std::make_shared<const engine::AnimatorController>(
                WalkerAnimatorController(kTimings[i].kind));
        }
        return made;
    }();
    for (std::size_t i = 0; i < kTimings.size(); ++i) {
        if (kTimings[i].kind == kind) {
            return shared[i];
        }
    }
    return shared[0];
}

}  // namespace dw
