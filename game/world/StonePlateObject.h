#pragma once

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "game/world/UnitObject.h"

namespace dw {

// A stone plate on a staged map, two cells wide. The hero takes it with a
// hit and stays on his cell; it counts toward the stage, its cells become
// EmptyStonePlate (saved), and the plate that unlocks the next stage ends
// the run with the clear sequence.
class StonePlateObject final : public UnitObject {
public:
    // The clear sequence: the game runs at this speed for kSlowSeconds of
    // game time, then at normal speed for kAfterSlowSeconds before the
    // result.
    static constexpr float kSlowTimeScale = 0.1f;
    static constexpr float kSlowSeconds = 0.2f;
    static constexpr float kAfterSlowSeconds = 2.0f;

    // Scene data: the plate picture, hidden once taken, and the effect shown
    // when a plate is taken.
    engine::Ref<engine::GameObject> stonePalate;
    engine::Ref<engine::GameObject> lastStonePlateEffect;
    bool isDestroyed = false;

    void Die() override {}
    void Init() override { hp = -1; }
    void InitOnce() override { isDestroyed = false; }
    void DoCounterAttack(float damage, bool isCritical, bool isSubHit, bool isInstantKill) override;

    engine::Routine RunLastStonePlateEffect();
};

}  // namespace dw
