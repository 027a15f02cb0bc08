#include "content/GuardClips.h"

#include <algorithm>
#include <string>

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
struct Timing {
    float length;
    float blow;
    float sound;  // the spear or stomp, a moment before the blow
};
constexpr Timing kMimicTiming{0.8f, 0.45f, 0.4f};
constexpr Timing kMiddleBossTiming{1.2f, 0.7f, 0.6f};
constexpr Timing kBossTiming{1.4f, 0.8f, 0.7f};
constexpr Timing kLaTiming{1.6f, 0.9f, 0.8f};
constexpr float kIdleSeconds = 1.0f;

Timing TimingOf(Kind kind) {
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
    engine::AnimatorController c;
    c.name = std::string(GuardControllerName(kind));
    c.defaultState = "Idle";
    c.states.push_back({.name = "Idle", .length = kIdleSeconds, .loop = true, .events = {}});
    const Timing t = TimingOf(kind);
    for (const GuardTriggerTable::Cell& cell : GuardTriggerTable::Of(kind)) {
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

void RegisterGuardClips(engine::AnimatorSystem& animators) {
    for (const Kind kind : kKinds) {
        animators.Register(GuardAnimatorController(kind));
    }
}

}  // namespace dw
