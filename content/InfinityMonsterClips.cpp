#include "content/InfinityMonsterClips.h"

#include "engine/AnimatorSystem.h"
#include "engine/Bindings.h"
#include "engine/Runtime.h"
#include "game/monsters/GuardTriggerTable.h"
#include "game/monsters/InfGolemObject.h"
#include "game/monsters/InfScorpionObject.h"

namespace dw {
namespace {

using Kind = GameTag::UnitType;

constexpr Kind kKinds[] = {Kind::Mummy, Kind::Skeleton, Kind::Skull,    Kind::Zombie, Kind::Mimic,
                           Kind::Cobra, Kind::Coffin,   Kind::Scorpion, Kind::Golem};

// Seconds at speed 1. The one-cell monsters swing quicker than the staged
// walkers' bite would suggest: deep down they come in crowds, and a hero
// who steps off during the wind-up still takes the blow. The middle bosses
// keep their staged twins' slower swing.
struct Timing {
    float length;
    float blow;
    float sound;
};
constexpr Timing kSmallTiming{0.9f, 0.5f, 0.45f};
constexpr Timing kMiddleBossTiming{1.2f, 0.7f, 0.6f};
constexpr float kIdleSeconds = 1.0f;

bool IsSmall(Kind kind) {
    return kind == Kind::Mummy || kind == Kind::Skeleton || kind == Kind::Skull ||
           kind == Kind::Zombie || kind == Kind::Mimic;
}

bool SoundsItsAttack(Kind kind) {
    return kind == Kind::Scorpion || kind == Kind::Golem;
}

}  // namespace

std::span<const GameTag::UnitType> InfinityMonsterKinds() {
    return kKinds;
}

std::string InfinityControllerName(GameTag::UnitType kind) {
    return "Inf" + std::string(GameTag::Name(kind));
}

engine::AnimatorController InfinityMonsterAnimatorController(GameTag::UnitType kind) {
    engine::AnimatorController c;
    c.name = InfinityControllerName(kind);
    c.defaultState = "Idle";
    c.states.push_back({.name = "Idle", .length = kIdleSeconds, .loop = true, .events = {}});
    const bool small = IsSmall(kind);
    const Timing t = small ? kSmallTiming : kMiddleBossTiming;
    const auto cells = small ? GuardTriggerTable::EightNeighbours() : GuardTriggerTable::Of(kind);
    for (const GuardTriggerTable::Cell& cell : cells) {
        if (c.FindState(cell.state) >= 0) {
            continue;
        }
        engine::AnimatorState attack{
            .name = std::string(cell.state), .length = t.length, .loop = false, .events = {}};
        if (SoundsItsAttack(kind)) {
            attack.events.push_back({t.sound, "DoAttackSound"});
        }
        attack.events.push_back({t.blow, "Attack"});
        attack.events.push_back({t.length, "FinishAttacking"});
        c.states.push_back(std::move(attack));
    }
    c.transitions.push_back(
        {.from = "", .to = "Idle", .trigger = "Idle", .canTransitionToSelf = false});
    return c;
}

void InstallInfinityMonsters(engine::Runtime& runtime) {
    engine::AnimatorSystem& animators = engine::AnimatorSystem::Of(runtime);
    for (const Kind kind : kKinds) {
        animators.Register(InfinityMonsterAnimatorController(kind));
    }
    engine::Bindings& bindings = runtime.bindings();
    if (bindings.Has("InfGolemObject::DoAttackSound")) {
        return;
    }
    bindings.Bind("InfGolemObject::DoAttackSound", &InfGolemObject::DoAttackSound);
    bindings.Bind("InfScorpionObject::DoAttackSound", &InfScorpionObject::DoAttackSound);
}

}  // namespace dw
