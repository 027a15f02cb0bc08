#pragma once

#include "engine/Ref.h"
#include "game/world/GameTag.h"
#include "game/world/Matrix.h"

namespace dw {

// Carries out one grid step of the hero: moves the hero's cell in the grid,
// tells the map around the hero (the staged activity window, or the endless
// rows and metres), and slides the hero one cell over a short tween.
class PlayerMover : public Matrix {
public:
    inline static engine::Ref<PlayerMover> instance;

    // Seconds of the step tween: BalanceManager moveDuration, 0.8 times that
    // while invincible.
    float moveSpeed() const { return moveSpeed_; }
    void SetMoveSpeed(float value) { moveSpeed_ = value; }

    // One step in any of the eight directions. The caller only asks for
    // cells on the map; the endless mode refuses every upward step.
    void Move(GameTag::Direction dir);

    void Awake() override;

private:
    float moveSpeed_ = 0.2f;
};

}  // namespace dw
