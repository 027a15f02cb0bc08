/*
 * Checks how the state of single map cells travels between Matrix::unitStateList and PlayerPrefs.
 * The static key helpers are tested from tables; the fixture then drives one MapSaver against a
 * small grid that all its calls share. Save takes no code as an argument but stores what the grid
 * holds at that moment, so a test writes the grid first and saves afterwards. Saver calls take
 * column, row, stage, whereas keys read stage_row_column and the grid is indexed by row first.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Runtime.h"
#include "game/world/GameTag.h"
#include "game/world/MapSaver.h"

namespace {

using dw::MapSaver;
using dw::Matrix;
using UT = dw::GameTag::UnitType;

constexpr int kSoil = static_cast<int>(UT::Soil);
constexpr int kEmpty = static_cast<int>(UT::Empty);
constexpr int kSoilEmpty = static_cast<int>(UT::SoilEmpty);
constexpr int kMummy = static_cast<int>(UT::Mummy);

struct KeyCase {
    int stage;
    int row;
    int column;
    const char* key;
};

class CellKeys : public testing::TestWithParam<KeyCase> {};

// The builder and the recogniser are checked on the same key, so a change to the key's form has to
// be made in both.
TEST_P(CellKeys, StageRowColumnInPlainDecimal) {
    const KeyCase& c = GetParam();
    EXPECT_EQ(MapSaver::CellKey(c.stage, c.row, c.column), c.key);
    EXPECT_TRUE(MapSaver::IsCellKey(c.key));
}

// Three different numbers, as in 3_42_17, expose swapped fields; 0_0_4 shows that a zero is
// written out and not dropped.
INSTANTIATE_TEST_SUITE_P(Keys, CellKeys,
                         testing::Values(KeyCase{3, 42, 17, "3_42_17"}, KeyCase{0, 0, 4, "0_0_4"},
                                         KeyCase{0, 9, 9, "0_9_9"}, KeyCase{5, 99, 0, "5_99_0"},
                                         KeyCase{1, 20, 33, "1_20_33"}));

// A cell key has exactly three numeric fields joined by underscores. 1_2 has too few, 1_2_3_4 too
// many, 1_2_ and _1_2 have an empty one, and a_1_2 has a letter.
TEST(CellKeys, OtherSaveKeysAreNoCellKeys) {
    for (const char* key : {"Stage", "1_2", "1_2_", "_1_2", "a_1_2", "1_2_3_4", "1-2-3",
                            "MapPaperBools1", "Relic_Level3", ""}) {
        EXPECT_FALSE(MapSaver::IsCellKey(key)) << key;
    }
    EXPECT_TRUE(MapSaver::IsMapPaperKey("MapPaperBools0"));
    EXPECT_TRUE(MapSaver::IsMapPaperKey("MapPaperBools5"));
    // The prefix alone is not enough: a number has to follow it.
    EXPECT_FALSE(MapSaver::IsMapPaperKey("MapPaperBools"));
    EXPECT_FALSE(MapSaver::IsMapPaperKey("MapPaperBoolsX"));
}

struct QuarterCase {
    int height;
    int width;
    int row;
    int column;
    int quarter;
};

class MapPaperQuarters : public testing::TestWithParam<QuarterCase> {};

TEST_P(MapPaperQuarters, HalvesByIntegerDivision) {
    const QuarterCase& c = GetParam();
    EXPECT_EQ(MapSaver::MapPaperQuarter(c.row, c.column, c.height, c.width), c.quarter);
}

// The quarter is 2 for the lower half plus 1 for the right half. On a 7 by 7 map 7 / 2 is 3, so
// index 2 is still in the first half and (3, 3) gives 2 + 1 = 3.
INSTANTIATE_TEST_SUITE_P(Quarters, MapPaperQuarters,
                         testing::Values(QuarterCase{10, 10, 0, 0, 0}, QuarterCase{10, 10, 4, 4, 0},
                                         QuarterCase{10, 10, 4, 5, 1}, QuarterCase{10, 10, 0, 9, 1},
                                         QuarterCase{10, 10, 5, 4, 2}, QuarterCase{10, 10, 9, 0, 2},
                                         QuarterCase{10, 10, 5, 5, 3},
                                         QuarterCase{100, 100, 99, 99, 3},
                                         QuarterCase{100, 100, 49, 50, 1},
                                         QuarterCase{7, 7, 2, 2, 0}, QuarterCase{7, 7, 3, 3, 3}));

class MapSave : public testing::Test {
protected:
    // The grid and its sizes are static and outlive a test, so they are set afresh here.
    void SetUp() override {
        Matrix::SetMapHeight(10);
        Matrix::SetMapWidth(10);
        Matrix::unitStateList = dw::Grid2D<int>(10, 10, kSoil);
    }
    engine::Runtime runtime{{}};
    // Declared after runtime because members are initialised in order and this one is created
    // through it.
    MapSaver& saver = runtime.CreateObject("saver").AddComponent<MapSaver>();
};

TEST_F(MapSave, SavesTheGridsCodeAndLoadsItBack) {
    Matrix::unitStateList[3][2] = kSoilEmpty;
    saver.Save(2, 3, 1);
    // The fallback of -1 tells a missing key from a stored 0, which is itself a cell code.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("1_3_2", -1), kSoilEmpty);
    EXPECT_TRUE(saver.IsDone(2, 3, 1));
    EXPECT_FALSE(saver.IsDone(2, 3, 2)) << "each stage has its own keys";
    // A fresh soil grid makes sure that the code found below came from the preferences.
    Matrix::unitStateList = dw::Grid2D<int>(10, 10, kSoil);
    saver.Load(2, 3, 1);
    // The mirrored cell was never saved, so this load would reveal a mix-up of row and column.
    saver.Load(3, 2, 1);
    EXPECT_EQ(Matrix::unitStateList[3][2], kSoilEmpty);
    EXPECT_EQ(Matrix::unitStateList[2][3], kSoil) << "a cell without a key keeps its code";
}

TEST_F(MapSave, ALaterChangeOfTheCellOverwritesItsKey) {
    // Dug, grown back, dug again.
    Matrix::unitStateList[4][4] = kSoilEmpty;
    saver.Save(4, 4, 2);
    Matrix::unitStateList[4][4] = kSoil;
    saver.Save(4, 4, 2);
    // Soil has to be written too; keeping the old key would leave the cell dug after it has grown
    // back.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("2_4_4"), kSoil);
    Matrix::unitStateList[4][4] = kSoilEmpty;
    saver.Save(4, 4, 2);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("2_4_4"), kSoilEmpty);
}

TEST_F(MapSave, AWalkingMonsterLeavesEmptyCellsAndDiesOnADugOne) {
    // Three steps to the right from (1, 5), each saving the cell left and
    // the cell entered, then killed where it stands.
    for (int x = 1; x <= 3; ++x) {
        Matrix::unitStateList[5][x] = kEmpty;
        Matrix::unitStateList[5][x + 1] = kMummy;
        // The cell entered in one step is the cell left in the next, so its key goes from Mummy to
        // Empty: 3_5_2 is written at x = 1 and again at x = 2.
        saver.Save(x, 5, 3);
        saver.Save(x + 1, 5, 3);
    }
    Matrix::unitStateList[5][4] = kSoilEmpty;
    saver.Save(4, 5, 3);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("3_5_1"), kEmpty);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("3_5_2"), kEmpty);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("3_5_3"), kEmpty);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("3_5_4"), kSoilEmpty);
}

TEST_F(MapSave, TheTutorialUsesTheSameKeyForm) {
    Matrix::unitStateList[0][4] = kSoilEmpty;
    saver.Save(4, 0, 0);
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("0_0_4"));
    saver.Remove(4, 0, 0);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("0_0_4"));
    saver.Remove(4, 0, 0);  // removing a missing key is harmless
}

// The four entries are a code above the range, one below it, and two values of the wrong type.
// Each leaves the soil in place and logs one warning.
TEST_F(MapSave, DamagedSavedCellsAreTreatedAsAbsent) {
    engine::PlayerPrefs::SetInt("1_1_1", 43);
    engine::PlayerPrefs::SetInt("1_1_2", -1);
    engine::PlayerPrefs::SetString("1_1_3", "23");
    engine::PlayerPrefs::SetBool("1_1_4", true);
    engine::LogCapture log;
    for (int x = 1; x <= 4; ++x) {
        saver.Load(x, 1, 1);
        EXPECT_EQ(Matrix::unitStateList[1][x], kSoil) << x;
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 4);
    // Both ends of the valid range, 0 and 42, are accepted.
    engine::PlayerPrefs::SetInt("1_1_5", 0);
    engine::PlayerPrefs::SetInt("1_1_6", 42);
    saver.Load(5, 1, 1);
    saver.Load(6, 1, 1);
    EXPECT_EQ(Matrix::unitStateList[1][5], kMummy) << "0 is a cell code";
    EXPECT_EQ(Matrix::unitStateList[1][6], kSoilEmpty);
}

TEST_F(MapSave, CellsOutsideTheGridAreLoggedAndIgnored) {
    engine::LogCapture log;
    // On a grid 10 wide the last column is 9, so column 10 is the first one outside.
    saver.Save(10, 0, 1);
    saver.Save(0, -1, 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
    EXPECT_TRUE(engine::PlayerPrefs::Store().All().empty());
}

TEST_F(MapSave, ResetMapDeletesTheMapsKeysOnly) {
    engine::PlayerPrefs::SetInt("1_3_2", 42);
    // This cell lies outside the 10 by 10 grid and its key still goes: keys are picked by their
    // form, not by the size of the current map.
    engine::PlayerPrefs::SetInt("5_99_99", 40);
    engine::PlayerPrefs::SetBytes("MapPaperBools2", engine::Bytes{1, 0, 0, 1});
    engine::PlayerPrefs::SetInt("TotalGold", 500);
    engine::PlayerPrefs::SetInt("Stage", 3);
    saver.ResetMap();
    std::vector<std::string> left;
    for (const auto& [key, value] : engine::PlayerPrefs::Store().All()) {
        left.push_back(key);
    }
    // The comparison depends on order, so the store has to list its keys sorted: TotalGold was set
    // before Stage.
    EXPECT_EQ(left, (std::vector<std::string>{"Stage", "TotalGold"}));
}

// A later MapSaver does not take over the static instance from the one the fixture made.
TEST_F(MapSave, TheFirstSaverRegisters) {
    runtime.CreateObject("saver2").AddComponent<MapSaver>();
    EXPECT_EQ(MapSaver::instance.Get(), &saver);
}

}  // namespace
