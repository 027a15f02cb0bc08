/*
 * Checks how the numbers a map is drawn with become the cell codes the game works with. A design
 * code is split into its hundreds, which pick a group, and its last two digits, which count from 1
 * inside that group; the groups follow one another without gaps in the cell codes. The tests go
 * from single codes, through codes outside the defined range, to a full decode of the built-in
 * maps against a second calculation written here. Log captures tell a proper result from a
 * fallback.
 */
#include <gtest/gtest.h>

#include <map>

#include "content/maps/BuiltInMaps.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "game/world/GameTag.h"
#include "game/world/UnitCodeParser.h"

namespace {

using dw::GameTag;
using dw::UnitCodeParser;
using UT = GameTag::UnitType;

// One row of the table: the code as drawn in a map and the kind of cell it has to become.
struct CodeCase {
    int design;
    UT cell;
};

// The parser is made from the runtime in its own initializer, so runtime must stay declared above
// it.
class UnitCodeParserTable : public testing::TestWithParam<CodeCase> {
protected:
    engine::Runtime runtime{{}};
    UnitCodeParser& parser = runtime.CreateObject("parser").AddComponent<UnitCodeParser>();
};

// The error count matters because a refused code also yields Empty. For 401, which really means
// Empty, the value alone could not show that the code was accepted.
TEST_P(UnitCodeParserTable, DesignCodeGivesCellCode) {
    engine::LogCapture log;
    EXPECT_EQ(parser.GetResult(GetParam().design), static_cast<int>(GetParam().cell));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

// The groups start at cell codes 0, 14, 23, 40 and 43. So 201 gives 14 + 1 - 1 = 14, RewardBox,
// and 115 gives 0 + 15 - 1 = 14, the same kind. Likewise 404 and 501 both give 43, Gold.
INSTANTIATE_TEST_SUITE_P(
    CodeTable, UnitCodeParserTable,
    testing::Values(CodeCase{101, UT::Mummy}, CodeCase{105, UT::Skull}, CodeCase{110, UT::Anubis},
                    CodeCase{114, UT::La}, CodeCase{201, UT::RewardBox},
                    CodeCase{204, UT::MapPaper}, CodeCase{205, UT::StonePlate},
                    CodeCase{206, UT::EmptyMapPaper}, CodeCase{208, UT::EmptyWater},
                    CodeCase{209, UT::GoldBox},
                    // Past the end of its group a code runs on into the next one.
                    CodeCase{210, UT::Soil}, CodeCase{115, UT::RewardBox}, CodeCase{318, UT::Empty},
                    CodeCase{301, UT::Soil}, CodeCase{302, UT::Column}, CodeCase{303, UT::Stone},
                    CodeCase{304, UT::Trap}, CodeCase{305, UT::TopFireShooter},
                    CodeCase{312, UT::RightArrowShooter}, CodeCase{313, UT::RubyOre},
                    CodeCase{317, UT::OpalOre}, CodeCase{401, UT::Empty}, CodeCase{402, UT::Player},
                    CodeCase{403, UT::SoilEmpty}, CodeCase{404, UT::Gold},
                    CodeCase{501, UT::Gold}));

// The values lie on both sides of the defined range, with 100 and 600 right next to its ends. A
// new capture per code makes the count of one error belong to that code alone, and the message has
// to name the number.
TEST(UnitCodeParser, CodesOutsideTheDefinedRangeGiveAnEmptyCellAndAreLogged) {
    engine::Runtime runtime({});
    UnitCodeParser& parser = runtime.CreateObject("parser").AddComponent<UnitCodeParser>();
    for (int code : {-1, 0, 99, 100, 600, 999, 30303}) {
        engine::LogCapture log;
        EXPECT_EQ(parser.GetResult(code), static_cast<int>(UT::Empty)) << code;
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1) << code;
        EXPECT_TRUE(log.Contains(std::to_string(code))) << code;
    }
    // The ends of the defined range are used as the formula gives them.
    engine::LogCapture log;
    // The last group starts at 43, so 599 gives 43 + 99 - 1 = 141, with no error logged.
    EXPECT_EQ(parser.GetResult(599), 141);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

// Registration happens while the component is being added; no frame is run before the check.
TEST(UnitCodeParser, FirstParserRegistersAndASecondDoesNotReplaceIt) {
    engine::Runtime runtime({});
    UnitCodeParser& first = runtime.CreateObject("a").AddComponent<UnitCodeParser>();
    runtime.CreateObject("b").AddComponent<UnitCodeParser>();
    EXPECT_EQ(UnitCodeParser::instance.Get(), &first);
}

// 210 is the tenth code of a group that starts at 14, so the logged result is 14 + 10 - 1 = 23.
TEST(UnitCodeParser, TextParsingLogsTheResultOfTheTestNumber) {
    engine::Runtime runtime({});
    UnitCodeParser& parser = runtime.CreateObject("parser").AddComponent<UnitCodeParser>();
    parser.testNum = 210;
    engine::LogCapture log;
    parser.TextParsing();
    EXPECT_TRUE(log.Contains("210 -> 23"));
}

// The cell code each design code of the built-in maps stands for, written
// out group by group.
int ExpectedCell(int design) {
    const int group = design / 100;
    const int index = design % 100;
    switch (group) {
        case 1:
            return index - 1;  // 101..114 -> 0..13
        case 2:
            return 14 + index - 1;  // 201..209 -> 14..22, 210 -> 23
        case 3:
            return 23 + index - 1;  // 301..317 -> 23..39
        case 4:
            return 40 + index - 1;  // 401..403 -> 40..42
        default:
            // No cell code is negative, so a map that uses another group fails the comparison.
            return -1;
    }
}

// The size is asserted first, since the loops then index the map's own data with the same row and
// column. Each map gets fresh counters, and a code that a map lacks reads as 0 from them.
TEST(MapDecode, EveryBuiltInMapDecodesCellByCell) {
    engine::Runtime runtime({});
    UnitCodeParser& parser = runtime.CreateObject("parser").AddComponent<UnitCodeParser>();
    for (const auto& map : dw::BuiltInMaps::Make()) {
        const dw::Grid2D<int> cells = parser.Decode(*map);
        ASSERT_EQ(cells.rows(), map->sizeX);
        ASSERT_EQ(cells.columns(), map->sizeY);
        std::map<int, int> designCounts;
        std::map<int, int> cellCounts;
        for (int r = 0; r < cells.rows(); ++r) {
            for (int c = 0; c < cells.columns(); ++c) {
                const int design = map->data[r][c];
                ASSERT_EQ(cells[r][c], ExpectedCell(design)) << map->name << " " << r << "," << c;
                // SoilEmpty is 42, so the built-in maps hold no Gold or later kind as a cell.
                ASSERT_LE(cells[r][c], static_cast<int>(UT::SoilEmpty));
                ++designCounts[design];
                ++cellCounts[cells[r][c]];
            }
        }
        // Soil is the design code 301 plus the one-past-gold-box 210.
        EXPECT_EQ(cellCounts[static_cast<int>(UT::Soil)], designCounts[301] + designCounts[210])
            << map->name;
        // Each built-in map has exactly one SoilEmpty cell and no Player cell; a new map has to
        // keep to this as well.
        EXPECT_EQ(cellCounts[static_cast<int>(UT::SoilEmpty)], 1) << map->name;
        EXPECT_EQ(cellCounts[static_cast<int>(UT::Player)], 0) << map->name;
    }
}

}  // namespace
