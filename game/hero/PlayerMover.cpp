/*
 * Moves the hero by one cell in three stages: the grid changes at once, the map is told next, and
 * the picture follows as a tween. The indices therefore already name the new cell while the hero
 * is still sliding. A staged map opens and closes lines in the direction of the step, while the
 * endless map scores a metre and shifts its rows on downward steps only.
 */
#include "game/hero/PlayerMover.h"

#include "engine/Runtime.h"
#include "engine/Singleton.h"
#include "engine/Transform.h"
#include "engine/TweenManager.h"
#include "game/world/BalanceManager.h"
#include "game/world/InfinityMapSpawner.h"
#include "game/world/InfinityPedometer.h"
#include "game/world/MatrixSpawner.h"
#include "game/world/StageManager.h"

namespace dw {
namespace {

using Dir = GameTag::Direction;

const BalanceManager& Balance() {
    static const BalanceManager defaults;
    const BalanceManager* balance = BalanceManager::instance.Get();
    return balance ? *balance : defaults;
}

}  // namespace

void PlayerMover::Awake() {
    engine::singleton::ClaimFirst(instance, *this);
    moveSpeed_ = Balance().moveDuration;
}

void PlayerMover::Move(GameTag::Direction dir) {
    const DirectionOffset step = OffsetOf(dir);
    // A direction without an offset ends here, before the grid, the score or the map can change.
    if (step.dx == 0 && step.dy == 0) {
        return;
    }
    const bool endless = StageManager::isInfinityMode;
    if (endless && step.dy < 0) {
        return;
    }
    const engine::Vec3 from = transform().position();

    // Whatever the cell held, the hero leaves dug ground behind.
    if (unitStateList.Contains(playerYIdx, playerXIdx)) {
        unitStateList.At(playerYIdx, playerXIdx) = static_cast<int>(GameTag::UnitType::SoilEmpty);
    }
    // The indices change between the two grid writes, so the first marks the cell being left and
    // the second the cell entered.
    playerXIdx += step.dx;
    playerYIdx += step.dy;
    if (unitStateList.Contains(playerYIdx, playerXIdx)) {
        unitStateList.At(playerYIdx, playerXIdx) = static_cast<int>(GameTag::UnitType::Player);
    }

    // These two matter only for a diagonal step. On a straight one, one of them is just the
    // fallback (dx 0 gives Right), which is why that branch passes dir itself.
    const Dir horizontal = step.dx < 0 ? Dir::Left : Dir::Right;
    const Dir vertical = step.dy < 0 ? Dir::Up : Dir::Down;
    if (!endless) {
        if (MatrixSpawner* spawner = MatrixSpawner::instance.Get()) {
            if (step.dx != 0 && step.dy != 0) {
                // Both entering lines before either leaving one.
                spawner->Spawn(horizontal);
                spawner->Spawn(vertical);
                spawner->Disspawn(horizontal);
                spawner->Disspawn(vertical);
            } else {
                spawner->Spawn(dir);
                spawner->Disspawn(dir);
            }
        }
    } else if (step.dy > 0) {
        if (InfinityPedometer* pedometer = InfinityPedometer::instance.Get()) {
            pedometer->PlusScore(1);
            pedometer->RefreshRemainMeter();
        }
        // A new row below, then the oldest one above goes (from the sixth
        // metre on), so the rows around the hero stay the same in number.
        if (InfinityMapSpawner* spawner = InfinityMapSpawner::instance.Get()) {
            spawner->SpawnMap();
            spawner->RemoveMap();
        }
    }

    const float cell = Balance().moveValue;
    // Rows count downward while y grows upward, so dy is subtracted: with a cell of 1, a step down
    // from y = -3 leads to y = -4.
    const engine::Vec3 to{from.x + static_cast<float>(step.dx) * cell,
                          from.y - static_cast<float>(step.dy) * cell, 0};
    engine::Transform& hero = transform();
    // The end position is set outright so the hero rests exactly on the cell. It is captured by
    // value because this function has returned by the time the tween completes.
    engine::TweenManager::Of(runtime()).Move(hero, to, moveSpeed_).OnComplete([&hero, to] {
        hero.SetPosition(to);
    });
}

}  // namespace dw
