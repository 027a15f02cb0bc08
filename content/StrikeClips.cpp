/*
 * Builds the fight controller of a stationary monster from its trigger cells: a looping rest
 * state, then one attack state per distinct state name, all with the same timing.
 */
#include "content/StrikeClips.h"

#include <utility>

namespace dw {
namespace {

constexpr float kIdleSeconds = 1.0f;

}  // namespace

engine::AnimatorController StrikeAnimatorController(std::string name,
                                                    std::span<const GuardTriggerTable::Cell> cells,
                                                    StrikeTiming timing, bool soundsItsAttack) {
    engine::AnimatorController c;
    c.name = std::move(name);
    c.defaultState = "Idle";
    c.states.push_back({.name = "Idle", .length = kIdleSeconds, .loop = true, .events = {}});
    for (const GuardTriggerTable::Cell& cell : cells) {
        // Cells may share a state; only the first adds it. A cell naming "Idle" is skipped too,
        // since that state is already in.
        if (c.FindState(cell.state) >= 0) {
            continue;
        }
        engine::AnimatorState attack{
            .name = std::string(cell.state), .length = timing.length, .loop = false, .events = {}};
        if (soundsItsAttack) {
            attack.events.push_back({timing.sound, "DoAttackSound"});
        }
        attack.events.push_back({timing.blow, "Attack"});
        attack.events.push_back({timing.length, "FinishAttacking"});
        c.states.push_back(std::move(attack));
    }
    // The empty from matches any state, and barring self-transitions keeps a repeated trigger from
    // restarting the rest loop.
    c.transitions.push_back(
        {.from = "", .to = "Idle", .trigger = "Idle", .canTransitionToSelf = false});
    return c;
}

}  // namespace dw
