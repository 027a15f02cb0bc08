/*
 * Finds the boss's cell once, then checks in each physics step whether the boss is awake there,
 * and switches the volley object only when its state differs.
 */
#include "game/monsters/BossVolleyGate.h"

#include <algorithm>

#include "engine/Log.h"

namespace dw {

bool BossVolleyGate::BossIsAwake() {
    // The search waits until the map has a size, then runs once, so an arena without a boss is
    // scanned and logged a single time.
    if (!searched_ && mapWidth() > 0 && mapHeight() > 0) {
        searched_ = true;
        for (int row = 0; row < mapHeight() && !bossCell_; ++row) {
            for (int column = 0; column < mapWidth(); ++column) {
                if (std::ranges::find(bossCodes, unitStateList[row][column]) != bossCodes.end()) {
                    bossCell_ = Position(column, row);
                    break;
                }
            }
        }
        if (!bossCell_) {
            engine::Log::Warning("monsters", "boss arena without a boss: no volleys");
        }
    }
    if (!bossCell_) {
        return false;
    }
    const Position& cell = *bossCell_;
    // The cell code comes first: a boss already cleared from the grid counts as gone even while
    // its object remains.
    if (std::ranges::find(bossCodes, unitStateList[cell.yIdx][cell.xIdx]) == bossCodes.end()) {
        return false;
    }
    const engine::GameObject* boss = unitList[cell.yIdx][cell.xIdx].Get();
    return boss != nullptr && boss->activeInHierarchy();
}

void BossVolleyGate::FixedUpdate() {
    engine::GameObject* timer = volleys.Get();
    if (timer == nullptr) {
        return;
    }
    const bool awake = BossIsAwake();
    if (timer->activeSelf() != awake) {
        timer->SetActive(awake);
    }
}

}  // namespace dw
