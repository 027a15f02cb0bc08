#include "content/InfinityMonsterClips.h"

#include "content/StrikeClips.h"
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
constexpr StrikeTiming kSmallTiming{0.9f, 0.5f, 0.45f};
constexpr StrikeTiming kMiddleBossTiming{1.2f, 0.7f, 0.6f};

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
    const bool small = IsSmall(kind);
    return StrikeAnimatorController(
        InfinityControllerName(kind),
        small ? GuardTriggerTable::EightNeighbours() : GuardTriggerTable::Of(kind),
        small ? kSmallTiming : kMiddleBossTiming, SoundsItsAttack(kind));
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
