/*
 * Turns the animator's current state and time into an offset and squash of the figure. LateUpdate
 * finds the state and its "Attack" event, StrikeWay turns the state's name into a direction, and
 * Pose applies the result. The pose is worked out afresh from rest each time, so errors don't add
 * up.
 */
#include "game/monsters/GuardPose.h"

#include <algorithm>
#include <cmath>

#include "engine/AnimatorController.h"

namespace dw {

engine::Vec2 GuardPose::StrikeWay(std::string_view state) {
    const auto has = [state](std::string_view word) {
        return state.find(word) != std::string_view::npos;
    };
    float x = 0;
    float y = 0;
    if (has("Top")) {
        y = 1;
    }
    if (has("Bottom") || has("Down")) {
        y = -1;
    }
    if (has("Left") || has("Next")) {
        x = -1;
    }
    if (has("Right")) {
        x = 1;
    }
    if (x == 0 && y == 0 && state == "Attack") {
        x = -1;
    }
    // Unit length keeps diagonal blows as long as straight ones: "AttackLeftTop" gives (-1, 1),
    // then about (-0.71, 0.71).
    const float length = std::sqrt(x * x + y * y);
    return length > 0 ? engine::Vec2{x / length, y / length} : engine::Vec2{};
}

void GuardPose::LateUpdate() {
    const engine::Animator* a = animator.Get();
    const engine::AnimatorController* c = a != nullptr ? a->controller() : nullptr;
    if (figure == nullptr || c == nullptr) {
        return;
    }
    const int index = c->FindState(a->currentStateName());
    if (index < 0 || a->currentStateName() == "Idle") {
        Pose({}, 0);
        return;
    }
    const engine::AnimatorState& state = c->states[static_cast<std::size_t>(index)];
    float blow = -1;
    for (const engine::AnimationEvent& e : state.events) {
        if (e.method == "Attack") {
            blow = e.time;
        }
    }
    const engine::Vec2 way = StrikeWay(state.name);
    const float t = a->stateTime();
    // Without an "Attack" event blow stays -1; stopping here also keeps t / blow from dividing by
    // zero.
    if (blow <= 0 || state.length <= blow) {
        Pose({}, 0);
        return;
    }
    if (t < blow) {
        const float k = t / blow;
        Pose(way * (-kDrawBack * k), kSquat * k);
        return;
    }
    const float since = t - blow;
    if (since < kLungeSeconds) {
        Pose(way * (kLunge * since / kLungeSeconds), 0);
        return;
    }
    // The floor avoids a zero or negative divisor when the state ends within the lunge. With
    // length 0.5 and blow 0.3, recovery is 0.12.
    const float recovery = std::max(state.length - blow - kLungeSeconds, 1e-3f);
    const float settle = std::clamp((since - kLungeSeconds) / recovery, 0.0f, 1.0f);
    Pose(way * (kLunge * (1 - settle)), 0);
}

void GuardPose::OnDisable() {
    Pose({}, 0);
}

void GuardPose::Pose(engine::Vec2 offset, float squat) {
    if (figure == nullptr) {
        return;
    }
    // A squat of 0.08 gives scale (1.04, 0.92) and lowers the figure by 0.04.
    figure->SetLocalPosition({rest.x + offset.x, rest.y + offset.y - squat * 0.5f, 0});
    figure->SetLocalScale({1 + squat * 0.5f, 1 - squat, 1});
}

}  // namespace dw
