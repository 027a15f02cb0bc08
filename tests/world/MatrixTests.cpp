/*
 * Pins down how Matrix turns columns and rows into world positions, in the staged and the endless
 * layout, and how it tells the edges of the grid. Staged positions need an instance on which
 * Refresh has run, after the stage and both map sizes were set; the other helpers are static.
 * Sizes and the hero's cell are static as well and carry over between tests, so each test sets
 * those it depends on.
 */
#include <gtest/gtest.h>

#include "content/maps/BuiltInMaps.h"
#include "engine/Runtime.h"
#include "game/world/BalanceManager.h"
#include "game/world/Matrix.h"
#include "game/world/StageManager.h"
#include "game/world/UnitFootprintTable.h"
#include "game/world/units/La.h"

namespace {

using dw::Matrix;

// Matrix is abstract; a bare grid user for the instance operations.
class GridUser final : public Matrix {};

struct TileCase {
    int mapWidth;
    int xIdx;
    int yIdx;
    float x;
    float y;
};

class GetTilePosTable : public testing::TestWithParam<TileCase> {};

// x is the column less half the width, in integer division, times 1.68; y is the row times -1.68.
// With width 9 the half is 4, so column 0 lies at -4 * 1.68 = -6.72.
TEST_P(GetTilePosTable, ColumnHalfTheWidthLiesAtZero) {
    const TileCase& c = GetParam();
    Matrix::SetMapWidth(c.mapWidth);
    const engine::Vec2 p = Matrix::GetTilePos(c.xIdx, c.yIdx);
    EXPECT_NEAR(p.x, c.x, 1e-4);
    EXPECT_NEAR(p.y, c.y, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(
    StagedAndEndless, GetTilePosTable,
    testing::Values(TileCase{40, 20, 0, 0, 0}, TileCase{40, 19, 2, -1.68f, -3.36f},
                    TileCase{9, 4, 0, 0, 0}, TileCase{9, 0, 1, -6.72f, -1.68f},
                    TileCase{9, 8, 0, 6.72f, 0}, TileCase{100, 50, 99, 0, -166.32f},
                    TileCase{100, 0, 0, -84.0f, 0}, TileCase{70, 35, 1, 0, -1.68f}));

class MatrixLayout : public testing::Test {
protected:
    void SetUp() override {
        // Clears sizes left by an earlier test, so the layout depends on what ResetFor sets.
        Matrix::SetMapWidth(0);
        Matrix::SetMapHeight(0);
        runtime.CreateObject("balance").AddComponent<dw::BalanceManager>();
        stages =
            &runtime.CreateObject("stages").AddComponent<dw::StageManager>(dw::BuiltInMaps::Make());
    }
    // Sets the grid up for a stage as the staged spawner does before it
    // places anything.
    GridUser& ResetFor(int stage) {
        // Has to come first, because GetMapData takes no stage and returns the map of the current
        // one.
        dw::StageManager::SetCurrentStage(stage);
        const dw::MapData& map = stages->GetMapData();
        // sizeX is the number of rows and sizeY the number of columns, so the height comes from X.
        Matrix::SetMapHeight(map.sizeX);
        Matrix::SetMapWidth(map.sizeY);
        GridUser& user = runtime.CreateObject("spawner").AddComponent<GridUser>();
        // Works from the sizes set above, so it has to run after them.
        user.Refresh();
        return user;
    }
    engine::Runtime runtime{{}};
    // Not owned: the component belongs to an object in runtime.
    dw::StageManager* stages = nullptr;
};

TEST_F(MatrixLayout, RefreshPutsTheHeroOnTheEntryAtWorldZero) {
    GridUser& user = ResetFor(1);
    EXPECT_EQ(Matrix::playerXIdx, 19);
    EXPECT_EQ(Matrix::playerYIdx, 0);
    // The world x of column 0. The hero's column 19 has to lie at zero, so column 0 is at -19 *
    // 1.68 = -31.92.
    EXPECT_NEAR(user.firstXspawnPos(), -31.92f, 1e-4);
    EXPECT_FLOAT_EQ(Matrix::currentXSpawnPos, user.firstXspawnPos());
    EXPECT_FLOAT_EQ(Matrix::currentYSpawnPos, 0);
    EXPECT_NEAR(user.StagedCellPosition(19, 0).x, 0, 1e-4);
    EXPECT_NEAR(user.StagedCellPosition(20, 0).x, 1.68f, 1e-4);
    EXPECT_NEAR(user.StagedCellPosition(20, 3).y, -5.04f, 1e-4);
    ASSERT_EQ(Matrix::unitList.rows(), 40);
    ASSERT_EQ(Matrix::unitList.columns(), 40);
    EXPECT_FALSE(Matrix::unitList[0][19]);
}

TEST_F(MatrixLayout, TutorialAndLargeMapsStartOnTheirEntryColumn) {
    EXPECT_NEAR(ResetFor(0).firstXspawnPos(), -4 * 1.68f, 1e-4);
    EXPECT_EQ(Matrix::playerXIdx, 4);
    EXPECT_NEAR(ResetFor(3).firstXspawnPos(), -49 * 1.68f, 1e-3);
    EXPECT_EQ(Matrix::playerXIdx, 49);
}

// A unit is moved from its anchor by half of its extra cells, right and down. A cobra of 3 by 2
// cells moves by 2 / 2 = 1 cell, 1.68, and 1 / 2 cell, 0.84; a unit of one cell stays on its
// anchor.
TEST_F(MatrixLayout, MultiCellUnitsSitAtTheCentreOfTheirFootprint) {
    GridUser& user = ResetFor(3);
    const engine::Vec2 anchor = user.StagedCellPosition(10, 5);
    const engine::Vec2 la = user.StagedUnitPosition(10, 5, dw::La());
    EXPECT_NEAR(la.x - anchor.x, 0.84f, 1e-4);
    EXPECT_NEAR(la.y - anchor.y, -1.68f, 1e-4);
    const engine::Vec2 cobra =
        user.StagedUnitPosition(10, 5, dw::UnitFootprintTable::Of(dw::GameTag::UnitType::Cobra));
    EXPECT_NEAR(cobra.x - anchor.x, 1.68f, 1e-4);
    EXPECT_NEAR(cobra.y - anchor.y, -0.84f, 1e-4);
    const engine::Vec2 one =
        user.StagedUnitPosition(10, 5, dw::UnitFootprintTable::Of(dw::GameTag::UnitType::Soil));
    EXPECT_EQ(one, anchor);
}

TEST_F(MatrixLayout, TilePosOfAColumnIsWhereTheStagedLayoutDrawsTheColumnBefore) {
    // The boss volleys rely on this: a volley cell c lies over map column c-1.
    for (int stage = 1; stage <= 5; ++stage) {
        GridUser& user = ResetFor(stage);
        // Starts at 1 because column 0 has no column before it. On a map 40 wide GetTilePos has
        // its zero at column 20 and the staged layout at column 19, hence the shift by one; rows
        // are not shifted.
        for (int c = 1; c < Matrix::mapWidth(); ++c) {
            EXPECT_NEAR(Matrix::GetTilePos(c, 7).x, user.StagedCellPosition(c - 1, 7).x, 1e-3)
                << "stage " << stage << " column " << c;
            EXPECT_NEAR(Matrix::GetTilePos(c, 7).y, user.StagedCellPosition(c - 1, 7).y, 1e-3);
        }
    }
}

// This layout takes the cell size as an argument and has its zero fixed at column 4, whatever the
// map width. It matches GetTilePos at width 9 because 9 / 2 is 4.
TEST(MatrixEndless, EndlessLayoutPutsColumnFourAtZero) {
    EXPECT_EQ(Matrix::EndlessCellPosition(4, 0, 1.68f), engine::Vec2(0, 0));
    const engine::Vec2 p = Matrix::EndlessCellPosition(0, 1, 1.68f);
    EXPECT_NEAR(p.x, -6.72f, 1e-4);
    EXPECT_NEAR(p.y, -1.68f, 1e-4);
    // The endless grid's GetTilePos agrees with its layout.
    Matrix::SetMapWidth(9);
    for (int c = 0; c < 9; ++c) {
        EXPECT_NEAR(Matrix::GetTilePos(c, 3).x, Matrix::EndlessCellPosition(c, 3, 1.68f).x, 1e-4);
    }
}

// Indices start at 0, so the last column is 9 - 1 = 8 and the last row is 3000 - 1 = 2999.
TEST(MatrixEnds, EdgeTestsOnTheEndlessGrid) {
    Matrix::SetMapWidth(9);
    Matrix::SetMapHeight(3000);
    EXPECT_TRUE(Matrix::IsObjectOnLeftEnd(0));
    EXPECT_FALSE(Matrix::IsObjectOnLeftEnd(1));
    EXPECT_TRUE(Matrix::IsObjectOnRightEnd(8));
    EXPECT_FALSE(Matrix::IsObjectOnRightEnd(7));
    EXPECT_TRUE(Matrix::IsObjectOnTopEnd(0));
    EXPECT_TRUE(Matrix::IsObjectOnBottomEnd(2999));
    EXPECT_FALSE(Matrix::IsObjectOnBottomEnd(2998));
    // The player versions take no argument and read this static cell, so it has to be set before
    // they are called.
    Matrix::playerXIdx = 8;
    Matrix::playerYIdx = 2999;
    EXPECT_TRUE(Matrix::IsPlayerOnRightEnd());
    EXPECT_TRUE(Matrix::IsPlayerOnBottomEnd());
    EXPECT_FALSE(Matrix::IsPlayerOnLeftEnd());
    EXPECT_FALSE(Matrix::IsPlayerOnTopEnd());
    // The offset is added to the hero's row, 2999 - 3 = 2996; the object version below starts from
    // the row it is given.
    EXPECT_EQ(Matrix::GetYposFromPlayer(-3), 2996);
    EXPECT_EQ(Matrix::GetYposFromObject(10, 2), 12);
}

}  // namespace
