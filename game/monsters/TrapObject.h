#pragma once

#include <array>

#include "engine/Animator.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "game/world/UnitObject.h"

namespace dw {

// The floor trap: strikes on a fixed 1.7 s cycle and, during the 0.6 s
// strike window, hits the hero at most once if he stands on one of the four
// cells sharing a side with it. It reads the hero's cell code from the grid,
// never colliders, and cannot be hurt or broken.
class TrapObject : public UnitObject {
public:
    // The four parts that play the strike (scene data).
    std::array<engine::Ref<engine::Animator>, 4> animatorList;
    // Length of the strike window, the pause from the strike animations to
    // its opening, and the rest after it closes.
    engine::WaitForSeconds attackTimer{0.6};
    engine::WaitForSeconds attackDelay{0.1};
    engine::WaitForSeconds lastTimer{1.0};
    // Health the hero loses per hit; the trap keeps its own.
    float damage = 0;
    // The current strike has hit the hero.
    bool isAttackSucceed = false;

    static constexpr const char* kReadyRoutine = "Ready";
    static constexpr const char* kDoAttackRoutine = "DoAttack";

    void InitOnce() override;
    void Init() override;
    // Hits and digs do nothing to the trap.
    bool DoHit(float damage, bool isCritical, bool isSubHit, bool isInstantKill) override;
    void Die() override {}
    void DoCounterAttack(float, bool, bool, bool) override {}

    // Sets the "Attack" trigger on the parts, in the order 2, 3, 0, 1.
    void RunAnim();
    // The neighbour test, right, left, above, below; at most one hit.
    void Attack();

private:
    engine::Routine Ready();
    engine::Routine DoAttack();
};

}  // namespace dw
