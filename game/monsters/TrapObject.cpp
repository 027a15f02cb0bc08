/*
 * Runs the floor trap as two routines. Ready loops over the whole cycle: it triggers the
 * animations, waits, starts DoAttack and stops it when the strike window closes. DoAttack calls
 * Attack on each physics step until isAttackSucceed is set, and Ready clears that flag only after
 * the rest, so one strike lands at most one hit.
 */
#include "game/monsters/TrapObject.h"

#include "game/monsters/ObstaclePower.h"
#include "game/world/BalanceManager.h"
#include "game/world/GameTag.h"
#include "game/world/HeroBlow.h"
#include "game/world/StageManager.h"

namespace dw {

void TrapObject::InitOnce() {
    attackTimer = engine::WaitForSeconds(0.6);
    attackDelay = engine::WaitForSeconds(0.1);
    lastTimer = engine::WaitForSeconds(1.0);
    // No endless chunk places a trap, so there it keeps 0 unless weakened.
    damage =
        ObstacleDamage(*this, &BalanceManager::trapDefaultPowers, StageManager::isInfinityMode);
}

void TrapObject::Init() {
    hp = -1;
    isAttackSucceed = false;
    for (const engine::Ref<engine::Animator>& part : animatorList) {
        if (engine::Animator* animator = part.Get()) {
            animator->Play("Idle");
        }
    }
    StartRoutine(kReadyRoutine, Ready());
}

bool TrapObject::DoHit(float, bool, bool, bool) {
    return false;
}

void TrapObject::RunAnim() {
    for (const int i : {2, 3, 0, 1}) {
        if (engine::Animator* animator = animatorList[static_cast<std::size_t>(i)].Get()) {
            animator->SetTrigger("Attack");
        }
    }
}

void TrapObject::Attack() {
    if (posList().empty()) {
        return;
    }
    const int x = posList().front().xIdx;
    const int y = posList().front().yIdx;
    constexpr int kPlayer = static_cast<int>(GameTag::UnitType::Player);
    const int neighbours[4][2] = {{x + 1, y}, {x - 1, y}, {x, y - 1}, {x, y + 1}};
    bool found = false;
    for (const auto& cell : neighbours) {
        const int cx = cell[0];
        const int cy = cell[1];
        if (cx < 0 || cy < 0 || cx >= mapWidth() || cy >= mapHeight()) {
            continue;
        }
        // The grid is indexed row first: a trap at (3, 5) reads [5][4] for its right neighbour.
        // The bounds test above must come first, since a trap at the edge has neighbours outside
        // the grid.
        if (unitStateList[cy][cx] == kPlayer) {
            found = true;
            break;
        }
    }
    if (!found) {
        return;
    }
    DealBlowToHero(damage);
    isAttackSucceed = true;
}

engine::Routine TrapObject::Ready() {
    for (;;) {
        RunAnim();
        co_await attackDelay;
        StartRoutine(kDoAttackRoutine, DoAttack());
        co_await attackTimer;
        // Without this stop, DoAttack would go on testing the neighbours through the rest and
        // could hit outside the window.
        StopRoutine(kDoAttackRoutine);
        co_await lastTimer;
        isAttackSucceed = false;
    }
}

engine::Routine TrapObject::DoAttack() {
    co_await engine::WaitForFixedUpdate{};
    for (;;) {
        if (!isAttackSucceed) {
            Attack();
        }
        co_await engine::WaitForFixedUpdate{};
    }
}

}  // namespace dw
