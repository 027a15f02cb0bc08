/*
 * Enters small staged maps and checks what the spawner makes of them: cell codes, objects, pools,
 * the window of active objects around the hero, and saved changes. A test builds a StagedWorld,
 * prepares preferences or scripted draws where it needs them, and then calls Enter, which reads
 * both while it fills the grid. After that it moves the hero with Step or calls the spawner
 * directly. Results are read back through Matrix's static grids, StagedWorld::At and ActiveAt, and
 * PlayerPrefs. The last tests cover the banner with the map's name.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/PlayerPrefs.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "game/monsters/CobraObject.h"
#include "game/world/MapSaver.h"
#include "game/world/ObjectPoolingManager.h"
#include "game/world/PrefabPool.h"
#include "tests/world/StagedWorld.h"

namespace {

using dw::GameTag;
using dw::Matrix;
using dw::testing::StagedWorld;
using dw::testing::TestMap;
using D = GameTag::Direction;

constexpr int kSoil = static_cast<int>(GameTag::UnitType::Soil);
constexpr int kSoilEmpty = static_cast<int>(GameTag::UnitType::SoilEmpty);

// A 40 by 40 map of soil: every cell holds an object, so the window shows
// in every cell. The hero enters at column 19.
std::unique_ptr<dw::MapData> SoilField() {
    // Exceptions to the filling code are listed as column, row, code. The open cell has to match
    // the entry column, which is half the width less one: 40 / 2 - 1 = 19.
    return std::make_unique<TestMap>(
        40, dw::testing::kSoilCode,
        std::initializer_list<TestMap::Cell>{{19, 0, dw::testing::kSoilEmptyCode}});
}

TEST(StagedMapEntry, TheHeroStartsLeftOfTheMiddleAtWorldZero) {
    struct Case {
        int stage;
        int column;
    };
    for (const Case c : {Case{0, 4}, Case{1, 19}, Case{3, 49}, Case{5, 49}}) {
        // Built anew for each stage, so that nothing placed for the stage before is left over.
        StagedWorld world;
        world.Enter(c.stage, c.stage);
        EXPECT_EQ(Matrix::playerXIdx, c.column) << "stage " << c.stage;
        EXPECT_EQ(Matrix::playerYIdx, 0);
        EXPECT_NEAR(world.spawner().StagedCellPosition(c.column, 0).x, 0, 1e-4);
    }
}

TEST(StagedMapEntry, OnlyTheStartWindowIsActive) {
    StagedWorld world(dw::testing::Maps(SoilField()));
    world.Enter(0, 0);
    for (int row = 0; row < 40; ++row) {
        for (int column = 0; column < 40; ++column) {
            if (column == 19 && row == 0) {
                EXPECT_EQ(StagedWorld::At(column, row), nullptr) << "the entry cell is open";
                continue;
            }
            // The window reaches 5 columns to either side of the hero, 19 - 5 = 14 to 19 + 5 = 24,
            // and 9 rows down from row 0.
            const bool inside = column >= 14 && column <= 24 && row <= 9;
            EXPECT_EQ(StagedWorld::ActiveAt(column, row), inside) << column << "," << row;
        }
    }
}

TEST(StagedMapEntry, ObjectsSitOnTheirCellsWithTheirCells) {
    StagedWorld world(dw::testing::Maps(SoilField()));
    world.Enter(0, 0);
    engine::GameObject* soil = StagedWorld::At(21, 3);
    ASSERT_NE(soil, nullptr);
    // Column 21 is two cells right of the entry column at world zero, so x is 3.36. Rows grow
    // downwards while y falls, so row 3 lies at -5.04.
    EXPECT_NEAR(soil->transform().position().x, 2 * 1.68f, 1e-3);
    EXPECT_NEAR(soil->transform().position().y, -3 * 1.68f, 1e-3);
    const auto& cells = soil->GetComponent<dw::UnitObject>()->posList();
    ASSERT_EQ(cells.size(), 1u);
    EXPECT_EQ(cells[0], dw::Position(21, 3));
    EXPECT_EQ(soil->tag, "Soil");
}

// A map names a unit by its top left cell alone. The spawner spreads a cobra over 3 columns and 2
// rows from there, and all six cells refer to the same object.
TEST(StagedMapEntry, AWideUnitCoversItsCellsInReadingOrder) {
    StagedWorld world(dw::testing::Maps(std::make_unique<TestMap>(
        20, dw::testing::kEmptyCode,
        std::initializer_list<TestMap::Cell>{{4, 7, dw::testing::kCobraCode}})));
    world.Enter(0, 0);
    engine::GameObject* cobra = StagedWorld::At(4, 7);
    ASSERT_NE(cobra, nullptr);
    // Vector equality also checks the order: row 7 from left to right, then row 8.
    const std::vector<dw::Position> expected{{4, 7}, {5, 7}, {6, 7}, {4, 8}, {5, 8}, {6, 8}};
    EXPECT_EQ(cobra->GetComponent<dw::UnitObject>()->posList(), expected);
    for (const dw::Position& p : expected) {
        EXPECT_EQ(StagedWorld::At(p.xIdx, p.yIdx), cobra);
    }
    // Centred on its footprint: one cell right and half a cell down; the
    // cobra then moves itself by its art's offset at its first activation.
    EXPECT_NEAR(cobra->transform().position().x - dw::CobraObject::kOffset.x,
                world.spawner().StagedCellPosition(5, 7).x, 1e-3);
    // Rows 7 and 8 have their middle at 7.5.
    EXPECT_NEAR(cobra->transform().position().y - dw::CobraObject::kOffset.y, -7.5f * 1.68f, 1e-3);
    EXPECT_EQ(cobra->tag, "Monster");
}

TEST(StagedMapEntry, PoolsHoldExactlyTheUnitsOfTheMap) {
    // Two cobras (6 cells each) and three soils on empty ground.
    StagedWorld world(dw::testing::Maps(std::make_unique<TestMap>(
        20, dw::testing::kEmptyCode,
        std::initializer_list<TestMap::Cell>{
            {2, 2, 102}, {10, 5, 102}, {1, 1, 301}, {2, 1, 301}, {3, 1, 301}})));
    world.Enter(0, 0);
    const auto& pools = *dw::ObjectPoolingManager::instance;
    ASSERT_NE(pools.FindPool("Cobra"), nullptr);
    // Being in activeDic is not the same as being visible. The hero enters at column 9 and the
    // window starts at column 4, so the cobra at column 2 is switched off, yet it counts here as a
    // unit in use.
    EXPECT_EQ(pools.FindPool("Cobra")->activeDic.size(), 2);
    EXPECT_EQ(pools.FindPool("Cobra")->inactiveDic.size(), 0);
    EXPECT_EQ(pools.FindPool("Soil")->activeDic.size(), 3);
    ASSERT_NE(pools.FindPool("Mummy"), nullptr) << "a kind without units gets an empty pool";
    EXPECT_EQ(
        pools.FindPool("Mummy")->activeDic.size() + pools.FindPool("Mummy")->inactiveDic.size(), 0);
    // The index is the unit's type code, and units are counted, not cells: two cobras over twelve
    // cells give 2.
    EXPECT_EQ(world.spawner().unitCount[1], 2);
    EXPECT_EQ(world.spawner().unitCount[kSoil], 3);
}

// On entry the rest of the footprint is ignored. The first cobra covers columns 13 to 15 and shows
// even though 15 is outside the window; the second covers 2 to 4 and stays hidden even though 4 is
// inside.
TEST(StagedMapEntry, OnlyAUnitsAnchorDecidesWhetherItStartsActive) {
    // The hero enters at column 9 of a 20-wide map: the window is 4 to 14.
    StagedWorld world(dw::testing::Maps(std::make_unique<TestMap>(
        20, dw::testing::kEmptyCode,
        std::initializer_list<TestMap::Cell>{{13, 2, dw::testing::kCobraCode},
                                             {2, 5, dw::testing::kCobraCode}})));
    world.Enter(0, 0);
    ASSERT_EQ(Matrix::playerXIdx, 9);
    EXPECT_TRUE(StagedWorld::ActiveAt(15, 2)) << "anchored at px + 4, reaching out to px + 6";
    EXPECT_FALSE(StagedWorld::ActiveAt(4, 5)) << "anchored at px - 7, covering px - 5";
}

TEST(StagedMapEntry, ALargeUnitLeavesWithAnyOfItsCells) {
    // A cobra over columns 4 to 6 (px - 5 to px - 3): one step right sends
    // column 4 out of the window and the whole cobra with it.
    StagedWorld world(dw::testing::Maps(std::make_unique<TestMap>(
        20, dw::testing::kEmptyCode,
        std::initializer_list<TestMap::Cell>{{4, 3, dw::testing::kCobraCode}})));
    world.Enter(0, 0);
    ASSERT_TRUE(StagedWorld::ActiveAt(6, 3));
    // The hero moves to column 10 and the window to columns 5 to 15. Columns 5 and 6 of the cobra
    // are still inside, but column 4 is on the line that leaves, and that is enough to switch off
    // the whole object.
    world.Step(D::Right);
    EXPECT_FALSE(StagedWorld::ActiveAt(6, 3));
}

// Probes after a walk from the entry (19, 0) of the soil field.
struct WindowCase {
    // Also used as the suffix of the test's name, so it has to be unique and made of letters and
    // digits.
    const char* name;
    std::vector<D> walk;
    struct Probe {
        // Positive dx is to the right and positive dy is down, as in the grid's indices.
        int dx;  // from the hero's cell after the walk
        int dy;
        bool active;
    };
    std::vector<Probe> probes;
};

class ActivityWindow : public testing::TestWithParam<WindowCase> {};

// Returns n steps in one direction followed by the steps in then: Repeat(D::Down, 12, {D::Right})
// walks 13 steps. A negative n would turn into a huge size in the cast.
std::vector<D> Repeat(D dir, int n, std::vector<D> then = {}) {
    std::vector<D> walk(static_cast<std::size_t>(n), dir);
    walk.insert(walk.end(), then.begin(), then.end());
    return walk;
}

// Probes are read after the whole walk, not after each step. Cells that should have gone are
// probed as well, since a line that is never switched off would go unnoticed if only the inside
// were checked.
TEST_P(ActivityWindow, EachStepMovesOneLineInAndOneOut) {
    const WindowCase& c = GetParam();
    StagedWorld world(dw::testing::Maps(SoilField()));
    world.Enter(0, 0);
    for (const D dir : c.walk) {
        world.Step(dir);
    }
    for (const auto& p : c.probes) {
        const int x = Matrix::playerXIdx + p.dx;
        const int y = Matrix::playerYIdx + p.dy;
        EXPECT_EQ(StagedWorld::ActiveAt(x, y), p.active) << "cell " << x << "," << y;
    }
}

// Twelve steps down put the hero on row 12, deep enough for the window's upper edge to lie on the
// map: dy -8 is row 4 and dy -9 is row 3. In RightAfterDown the hero ends at (20, 12). The new
// column 25 comes in from row 3, while column 24 still begins at row 4, so {5, -9} is active and
// {4, -9} is not.
INSTANTIATE_TEST_SUITE_P(
    Steps, ActivityWindow,
    testing::Values(
        // Going down, the window reaches 9 rows below and 8 above.
        WindowCase{"Down",
                   Repeat(D::Down, 12),
                   {{0, 9, true},
                    {5, 9, true},
                    {-5, 9, true},
                    {0, 10, false},
                    {0, -8, true},
                    {0, -9, false},
                    {6, 0, false},
                    {-6, 0, false}}},
        WindowCase{"UpAfterDown",
                   Repeat(D::Down, 12, {D::Up}),
                   {{0, -8, true}, {0, -9, false}, {0, 9, true}, {0, 10, false}}},
        WindowCase{"Right",
                   Repeat(D::Right, 3),
                   {{5, 0, true}, {5, 9, true}, {6, 0, false}, {-5, 0, true}, {-6, 0, false}}},
        WindowCase{"Left",
                   Repeat(D::Left, 3),
                   {{-5, 0, true}, {-6, 0, false}, {5, 0, true}, {6, 0, false}}},
        // A column entering sideways reaches 9 rows up, one more than the
        // rows the vertical steps keep.
        WindowCase{"RightAfterDown",
                   Repeat(D::Down, 12, {D::Right}),
                   {{5, -9, true}, {4, -9, false}, {5, 9, true}, {-6, 0, false}}},
        // Both lines come in before either goes: the new column's top cell
        // comes in and then leaves with the old top row.
        WindowCase{"RightDownAfterDown",
                   Repeat(D::Down, 12, {D::RightDown}),
                   {{5, -9, false},
                    {5, -8, true},
                    {5, 9, true},
                    {-5, 9, true},
                    {-6, 0, false},
                    {0, -9, false}}},
        WindowCase{"LeftUpAfterDown",
                   Repeat(D::Down, 12, {D::LeftUp}),
                   {{-5, -8, true}, {-5, 9, true}, {0, 10, false}, {6, 0, false}, {5, 0, true}}}),
    [](const testing::TestParamInfo<WindowCase>& caseInfo) {
        // googletest uses the returned text in place of a running number.
        return std::string(caseInfo.param.name);
    });

TEST(ActivityWindowEdges, DiagonalValuesAndTheMapEdgeAreHarmless) {
    StagedWorld world(dw::testing::Maps(SoilField()));
    world.Enter(0, 0);
    const auto activeCount = [] {
        int n = 0;
        for (int row = 0; row < 40; ++row) {
            for (int column = 0; column < 40; ++column) {
                n += StagedWorld::ActiveAt(column, row) ? 1 : 0;
            }
        }
        return n;
    };
    // The hero does not move below, so the count after the calls can be compared with this one.
    const int before = activeCount();
    // Spawn and Disspawn get the diagonal values directly here, without Step, and leave the count
    // as it was.
    for (const D dir : {D::LeftDown, D::RightDown, D::LeftUp, D::RightUp}) {
        world.spawner().Spawn(dir);
        world.spawner().Disspawn(dir);
    }
    EXPECT_EQ(activeCount(), before);
    // At the top row an upward line lies off the map; nothing breaks.
    world.spawner().Spawn(D::Up);
    world.spawner().Disspawn(D::Up);
    EXPECT_EQ(activeCount(), before);
}

// Saved cells come back and dug cells may grow soil again.
struct RegrowCase {
    const char* name;
    int currentStage;
    int latestStage;
    std::vector<double> draws;  // one per saved dug cell below the top row
    bool firstRegrows;
    bool secondRegrows;
};

class SavedCells : public testing::TestWithParam<RegrowCase> {};

TEST_P(SavedCells, DugCellsRegrowByChanceAndTheRegrowthIsSaved) {
    const RegrowCase& c = GetParam();
    // A factory, because every map is a unique_ptr handed over to the world, and two are needed:
    // one for stage 0 and one for stage 1.
    auto field = [] {
        return std::make_unique<TestMap>(20, dw::testing::kSoilCode,
                                         std::initializer_list<TestMap::Cell>{});
    };
    StagedWorld world(dw::testing::Maps(field(), field()));
    const int stage = c.currentStage;
    // The pairs are column, row, whereas CellKey takes the row first. Three cells are saved but
    // only two draws are scripted, because the cell in the top row uses none.
    for (const auto& [column, row] : {std::pair{9, 0}, std::pair{3, 4}, std::pair{5, 6}}) {
        engine::PlayerPrefs::SetInt(dw::MapSaver::CellKey(stage, row, column), kSoilEmpty);
    }
    // Has to come before Enter, which consumes the draws while it restores the saved cells. The
    // first draw belongs to (3, 4), the second to (5, 6).
    world.runtime.random().Script(c.draws);
    world.Enter(stage, c.latestStage);

    EXPECT_EQ(Matrix::unitStateList[0][9], kSoilEmpty) << "the entry row never regrows";
    EXPECT_EQ(StagedWorld::At(9, 0), nullptr);
    // The grid, the saved key and the object have to agree. A regrown cell is soil in all three;
    // one that stays dug keeps its saved code and has no object.
    const auto check = [&](int column, int row, bool regrows) {
        const int expected = regrows ? kSoil : kSoilEmpty;
        EXPECT_EQ(Matrix::unitStateList[row][column], expected) << column << "," << row;
        EXPECT_EQ(engine::PlayerPrefs::GetInt(dw::MapSaver::CellKey(stage, row, column)), expected);
        EXPECT_EQ(StagedWorld::At(column, row) != nullptr, regrows);
    };
    check(3, 4, c.firstRegrows);
    check(5, 6, c.secondRegrows);
    // The map is soil throughout, so the count is 400 cells less the 3 dug ones plus those
    // regrown: 398 when one cell regrows, 399 when both do.
    EXPECT_EQ(world.spawner().unitCount[kSoil],
              20 * 20 - 3 + (c.firstRegrows ? 1 : 0) + (c.secondRegrows ? 1 : 0));
}

// A cell regrows when its draw is no greater than the chance. At the latest stage 5.0 regrows and
// 5.01 does not; at an older one 7.5 regrows, which would be too high at the latest.
INSTANTIATE_TEST_SUITE_P(Chances, SavedCells,
                         testing::Values(
                             // Playing the latest stage: 5 in 100, both ends of the draw counted.
                             RegrowCase{"LatestAtTheThreshold", 1, 1, {5.0, 5.01}, true, false},
                             RegrowCase{"LatestNeverAboveIt", 1, 1, {100.0, 6.0}, false, false},
                             // Replaying an older stage: 10 in 100.
                             RegrowCase{"OlderStageDoubleChance", 0, 1, {10.0, 10.01}, true, false},
                             RegrowCase{"OlderStageDrawZero", 0, 1, {0.0, 7.5}, true, true}),
                         [](const testing::TestParamInfo<RegrowCase>& caseInfo) {
                             return std::string(caseInfo.param.name);
                         });

TEST(SavedCells, ASavedCodeReplacesTheMapsOwn) {
    StagedWorld world(dw::testing::Maps(std::make_unique<TestMap>(
        20, dw::testing::kSoilCode, std::initializer_list<TestMap::Cell>{})));
    const int stone = static_cast<int>(GameTag::UnitType::Stone);
    // Row 2, column 11 of stage 0, the stage entered below.
    engine::PlayerPrefs::SetInt(dw::MapSaver::CellKey(0, 2, 11), stone);
    // Another stage's cell, and keys the saver never writes, change nothing.
    engine::PlayerPrefs::SetInt(dw::MapSaver::CellKey(1, 3, 11), stone);
    // Read as plain numbers this would be row 3, column 12. CellKey never pads with a zero, so the
    // key is passed over and that cell stays soil.
    engine::PlayerPrefs::SetInt("0_03_12", stone);
    // Column 40 lies off a map 20 cells wide.
    engine::PlayerPrefs::SetInt("0_3_40", stone);
    world.Enter(0, 0);
    EXPECT_EQ(Matrix::unitStateList[2][11], stone);
    ASSERT_NE(StagedWorld::At(11, 2), nullptr);
    // The object is built from the saved code, not from the soil the map has there.
    EXPECT_EQ(StagedWorld::At(11, 2)->name, "Stone");
    EXPECT_EQ(Matrix::unitStateList[3][11], kSoil);
    EXPECT_EQ(Matrix::unitStateList[3][12], kSoil);
}

// Starts every test with one cobra over columns 4 to 6 and rows 7 and 8, on a map that is
// otherwise empty. The tests compare three ways of changing those cells, which differ in whether
// the change is saved and whether the object survives.
class GridChanges : public testing::Test {
protected:
    void SetUp() override {
        world.Enter(0, 0);
        cobra = StagedWorld::At(4, 7);
        // A fatal failure in SetUp keeps the test body from running, so the bodies can use cobra
        // without checking it.
        ASSERT_NE(cobra, nullptr);
    }
    StagedWorld world{dw::testing::Maps(std::make_unique<TestMap>(
        20, dw::testing::kEmptyCode,
        std::initializer_list<TestMap::Cell>{{4, 7, dw::testing::kCobraCode}}))};
    engine::GameObject* cobra = nullptr;
};

TEST_F(GridChanges, RemoveUnitEmptiesSavesAndDestroys) {
    // Taken as a copy, because the list belongs to the object that is about to be destroyed.
    const auto cells = cobra->GetComponent<dw::UnitObject>()->posList();
    // The handle can still be tested after the object has gone; the raw pointer could not be used
    // for that.
    const engine::Ref<engine::GameObject> handle = cobra->ref();
    world.spawner().RemoveUnit(cells, *cobra);
    for (const dw::Position& p : cells) {
        EXPECT_EQ(Matrix::unitStateList[p.yIdx][p.xIdx], kSoilEmpty);
        EXPECT_EQ(StagedWorld::At(p.xIdx, p.yIdx), nullptr);
        EXPECT_EQ(engine::PlayerPrefs::GetInt(dw::MapSaver::CellKey(0, p.yIdx, p.xIdx), -1),
                  kSoilEmpty);
    }
    // Destruction is complete by the end of a frame, so one has to run before the handle is
    // tested.
    world.runtime.RunFrames(1);
    EXPECT_FALSE(handle);
    EXPECT_EQ(dw::ObjectPoolingManager::instance->FindPool("Cobra")->activeDic.size(), 0);
}

TEST_F(GridChanges, RemoveUnitWithOutSaveLastsForTheRunOnly) {
    const auto cells = cobra->GetComponent<dw::UnitObject>()->posList();
    const engine::Ref<engine::GameObject> handle = cobra->ref();
    // Gets the cells alone, without the object, and still has it destroyed. With no key written,
    // the next entry finds the map's own code again.
    world.spawner().RemoveUnitWithOutSave(cells);
    for (const dw::Position& p : cells) {
        EXPECT_EQ(Matrix::unitStateList[p.yIdx][p.xIdx], kSoilEmpty);
        EXPECT_FALSE(engine::PlayerPrefs::HasKey(dw::MapSaver::CellKey(0, p.yIdx, p.xIdx)));
    }
    world.runtime.RunFrames(1);
    EXPECT_FALSE(handle);
}

TEST_F(GridChanges, ChangeUnitSavesTheCodesAndKeepsTheObject) {
    const auto cells = cobra->GetComponent<dw::UnitObject>()->posList();
    const int taken = static_cast<int>(GameTag::UnitType::EmptyStonePlate);
    // Swaps the codes under a living object, so afterwards the grid says EmptyStonePlate while the
    // cobra is still referred to from all six cells. The new code is saved and will be the one
    // found on the next entry.
    world.spawner().ChangeUnit(cells, taken);
    for (const dw::Position& p : cells) {
        EXPECT_EQ(Matrix::unitStateList[p.yIdx][p.xIdx], taken);
        EXPECT_EQ(StagedWorld::At(p.xIdx, p.yIdx), cobra);
        EXPECT_EQ(engine::PlayerPrefs::GetInt(dw::MapSaver::CellKey(0, p.yIdx, p.xIdx), -1), taken);
    }
}

TEST(MapNameBanner, TypesTheNameThenFadesAndGoes) {
    StagedWorld world;
    world.runtime.RunFrames(1);
    world.Enter(1, 1);
    auto* effect = dw::MapNameEffect::instance.Get();
    ASSERT_NE(effect, nullptr);
    engine::Text* label = effect->mapName.Get();
    ASSERT_NE(label, nullptr);
    // The banner is the label's parent. Its handle is taken now, since the label cannot be
    // followed once it is destroyed.
    const engine::Ref<engine::GameObject> banner = label->transform().parent()->gameObject().ref();
    // By now the typing has finished and the fade has begun: the text is complete and alpha is
    // already below 1.
    world.runtime.RunSeconds(1.1);
    ASSERT_FALSE(dw::MapNameEffect::mapNameList.empty());
    // The list is indexed by stage, and stage 1 was entered.
    EXPECT_EQ(label->text(), dw::MapNameEffect::mapNameList[1]);
    EXPECT_LT(label->color().a, 1);
    world.runtime.RunSeconds(2.5);
    EXPECT_FALSE(banner) << "destroyed once faded";
}

// Two commas in a row yield an empty entry instead of being merged. Names are looked up by stage
// number, so dropping that entry would shift every name after it. Spaces within a name are kept.
TEST(MapNameBanner, NamesAreCutAtEachComma) {
    EXPECT_EQ(dw::MapNameEffect::SplitMapNames("A,B b,,C"),
              (std::vector<std::string>{"A", "B b", "", "C"}));
    EXPECT_EQ(dw::MapNameEffect::SplitMapNames("One"), (std::vector<std::string>{"One"}));
}

}  // namespace
