#pragma once

#include <string_view>

#include "engine/Animator.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Transform.h"

namespace dw {

// Makes a stationary monster's attack readable without drawn frames: while
// an attack state plays, the monster's figure draws back and squats until
// the state's "Attack" event, lunges the way the state is named (Top,
// Bottom or Down, Left, Right; Next and a bare Attack strike the drawn
// way, which is left) at the blow, and settles back by the state's end. It
// moves the figure only, never the unit, so the grid, the bar and the
// colliders stay put; the unit's turn (its x scale) mirrors the lunge.
class GuardPose : public engine::Component {
public:
    engine::Ref<engine::Animator> animator;
    // The parent of the body parts, and its local position at rest.
    engine::Transform* figure = nullptr;
    engine::Vec2 rest;

    // World units of the draw-back and of the lunge, and the squat's share.
    static constexpr float kDrawBack = 0.12f;
    static constexpr float kLunge = 0.3f;
    static constexpr float kSquat = 0.08f;
    // Seconds the lunge takes to reach its full length after the blow.
    static constexpr float kLungeSeconds = 0.08f;

    // The way a state strikes in the drawn space (unit vector or zero).
    static engine::Vec2 StrikeWay(std::string_view state);

    void LateUpdate() override;
    void OnDisable() override;

private:
    void Pose(engine::Vec2 offset, float squat);
};

}  // namespace dw
