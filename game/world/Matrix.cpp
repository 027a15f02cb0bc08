/*
 * Turns grid cells into world points and resets the shared grid for a staged map. Refresh must run
 * before StagedCellPosition and StagedUnitPosition, since it sets the x origin they add to. It
 * sizes the object grid from mapHeight_ and mapWidth_, so the caller sets those first.
 */
#include "game/world/Matrix.h"

#include "engine/Log.h"
#include "game/world/BalanceManager.h"
#include "game/world/StageManager.h"

namespace dw {

engine::Vec2 Matrix::GetTilePos(int xIdx, int yIdx) {
    // The division is on integers: with width 10, column 5 lies at x 0 and column 4 at -1.68.
    return {static_cast<float>(xIdx - mapWidth_ / 2) * oneUnitSize,
            -oneUnitSize * static_cast<float>(yIdx) + firstYSpawnPos};
}

void Matrix::Refresh() {
    StageManager* stages = StageManager::instance.Get();
    if (stages == nullptr) {
        engine::Log::Error("map", "grid reset without a stage manager");
        return;
    }
    const MapData& map = stages->GetMapData();
    const float moveValue =
        BalanceManager::instance ? BalanceManager::instance->moveValue : oneUnitSize;
    // For sizeX 10 this is column 4, and the origin becomes -4 * moveValue.
    const int entryColumn = map.sizeX / 2 - 1;
    playerXIdx = entryColumn;
    playerYIdx = 0;
    SetFirstXspawnPos(-(moveValue * static_cast<float>(entryColumn)));
    currentXSpawnPos = firstXspawnPos();
    currentYSpawnPos = 0;
    unitList = Grid2D<engine::Ref<engine::GameObject>>(mapHeight_, mapWidth_);
}

engine::Vec2 Matrix::StagedCellPosition(int column, int row) const {
    return {firstXspawnPos_ + oneUnitSize * static_cast<float>(column),
            -oneUnitSize * static_cast<float>(row)};
}

engine::Vec2 Matrix::StagedUnitPosition(int column, int row, const Unit& footprint) const {
    const engine::Vec2 anchor = StagedCellPosition(column, row);
    // A 2 by 2 unit is centred 0.84 right of and below its anchor cell's centre; a 1 by 1 unit
    // gets no offset.
    return {anchor.x + static_cast<float>(footprint.xLength - 1) * halfUnitSize,
            anchor.y - static_cast<float>(footprint.yLength - 1) * halfUnitSize};
}

engine::Vec2 Matrix::EndlessCellPosition(int column, int row, float moveValue) {
    return {static_cast<float>(column - 4) * moveValue, -static_cast<float>(row) * moveValue};
}

}  // namespace dw
