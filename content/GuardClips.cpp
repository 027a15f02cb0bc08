#include "content/GuardClips.h"

#include <string>

#include "content/StrikeClips.h"
#include "engine/AnimatorSystem.h"
#include "game/monsters/GuardTriggerTable.h"

namespace dw {
namespace {

using Kind = GameTag::UnitType;

constexpr Kind kKinds[] = {Kind::Mimic,  Kind::Cobra,  Kind::Coffin, Kind::Scorpion, Kind::Golem,
                           Kind::Anubis, Kind::Osiris, Kind::Set,    Kind::Sekhmet,  Kind::La};

// Seconds at speed 1. The wind-up (up to the blow) is longer than the
// hero's step lock of 1/3 s, so a hero who sees it start can step off
// before the blow lands, though the blow still finds him; the rest of the
// clip is the recovery, which paces the attacks. The bigger the monster,
// the slower its swing.
constexpr StrikeTiming kMimicTiming{0.8f, 0.45f, 0.4f};
constexpr StrikeTiming kMiddleBossTiming{1.2f, 0.7f, 0.6f};
constexpr StrikeTiming kBossTiming{1.4f, 0.8f, 0.7f};
constexpr StrikeTiming kLaTiming{1.6f, 0.9f, 0.8f};

StrikeTiming TimingOf(Kind kind) {
    switch (kind) {
        case Kind::Mimic:
            return kMimicTiming;
        case Kind::Cobra:
        case Kind::Coffin:
        case Kind::Scorpion:
        case Kind::Golem:
            return kMiddleBossTiming;
        case Kind::La:
            return kLaTiming;
        default:
            return kBossTiming;
    }
}

bool SoundsItsAttack(Kind kind) {
    return kind == Kind::Scorpion || kind == Kind::Golem || kind == Kind::Set ||
           kind == Kind::Sekhmet;
}

}  // namespace

std::span<const GameTag::UnitType> GuardKinds() {
    return kKinds;
}

std::string_view GuardControllerName(GameTag::UnitType kind) {
    return GameTag::Name(kind);
}

engine::AnimatorController GuardAnimatorController(GameTag::UnitType kind) {
    return StrikeAnimatorController(std::string(GuardControllerName(kind)),
                                    GuardTriggerTable::Of(kind), TimingOf(kind),
                                    SoundsItsAttack(kind));
}

void RegisterGuardClips(engine::AnimatorSystem& animators) {
    for (const Kind kind : kKinds) {
        animators.Register(GuardAnimatorController(kind));
    }
}

}  // namespace dw
