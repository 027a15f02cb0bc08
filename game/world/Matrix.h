#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "game/world/Grid2D.h"
#include "game/world/Unit.h"

namespace dw {

// Base of every component that reads or writes the dungeon grid. The grid
// lives in static members, so there is one per process, rebuilt by each game
// scene's spawner when the scene starts and never cleared in between. Cells
// are [row][column]; row 0 is the top row and rows grow downward, while
// world y grows upward, so row r lies at world y = -1.68 r.
class Matrix : public engine::Component {
public:
    // Side of a cell in world units, and half of it (the offset of a
    // multi-cell unit's centre).
    static constexpr float oneUnitSize = 1.68f;
    static constexpr float halfUnitSize = 0.84f;
    // World y of row 0.
    static constexpr float firstYSpawnPos = 0.0f;
    // The start window around the hero: columns and rows to each side, and
    // its width and height in cells.
    static constexpr int xDistance = 5;
    static constexpr int yDistance = 9;
    static constexpr int xScreenLength = 11;
    static constexpr int yScreenLength = 19;

    // The object covering each cell (the same object on every cell of a
    // multi-cell unit); empty for cells coded Empty, Player or SoilEmpty.
    inline static Grid2D<engine::Ref<engine::GameObject>> unitList;
    // The cell code (GameTag::UnitType 0 to 42) of each cell.
    inline static Grid2D<int> unitStateList;
    // The hero's cell; always inside the map.
    inline static int playerXIdx = 0;
    inline static int playerYIdx = 0;
    // Running placement point of the staged spawner.
    inline static float currentXSpawnPos = 0;
    inline static float currentYSpawnPos = 0;

    // Columns and rows of the current map.
    static int mapWidth() { return mapWidth_; }
    static void SetMapWidth(int value) { mapWidth_ = value; }
    static int mapHeight() { return mapHeight_; }
    static void SetMapHeight(int value) { mapHeight_ = value; }

    // World x of column 0 of a staged map, set by Refresh.
    float firstXspawnPos() const { return firstXspawnPos_; }
    void SetFirstXspawnPos(float value) { firstXspawnPos_ = value; }

    // A cell as a world point with column mapWidth / 2 at x 0. On a staged
    // map (even side) that is one column right of the layout's zero column,
    // so this gives the x at which the staged layout draws column x - 1; the
    // boss volleys are written for it.
    static engine::Vec2 GetTilePos(int xIdx, int yIdx);
    // The row that many rows below the hero (above for a negative distance).
    static int GetYposFromPlayer(int distance) { return playerYIdx + distance; }
    static int GetYposFromObject(int yIdx, int distance) { return yIdx + distance; }

    static bool IsObjectOnLeftEnd(int xIdx) { return xIdx == 0; }
    static bool IsObjectOnRightEnd(int xIdx) { return xIdx == mapWidth_ - 1; }
    static bool IsObjectOnTopEnd(int yIdx) { return yIdx == 0; }
    static bool IsObjectOnBottomEnd(int yIdx) { return yIdx == mapHeight_ - 1; }
    static bool IsPlayerOnLeftEnd() { return IsObjectOnLeftEnd(playerXIdx); }
    static bool IsPlayerOnRightEnd() { return IsObjectOnRightEnd(playerXIdx); }
    static bool IsPlayerOnTopEnd() { return IsObjectOnTopEnd(playerYIdx); }
    static bool IsPlayerOnBottomEnd() { return IsObjectOnBottomEnd(playerYIdx); }

    // The staged map's grid reset, called only by the staged spawner: the
    // hero goes to the entry cell (column sizeX / 2 - 1 of row 0), the
    // placement origin is set so that this column lies at world x 0, and the
    // object grid is replaced by an empty one of the map's size. The cell
    // codes and the map size stay as they are.
    void Refresh();

    // The staged layout: the centre of a cell, and the centre of a unit's
    // footprint anchored at its top-left cell.
    engine::Vec2 StagedCellPosition(int column, int row) const;
    engine::Vec2 StagedUnitPosition(int column, int row, const Unit& footprint) const;
    // The endless layout: column 4, the hero's start column, at x 0 and no
    // footprint offset.
    static engine::Vec2 EndlessCellPosition(int column, int row, float moveValue);

protected:
    Matrix() = default;

private:
    inline static int mapWidth_ = 0;
    inline static int mapHeight_ = 0;
    float firstXspawnPos_ = 0;
};

}  // namespace dw
