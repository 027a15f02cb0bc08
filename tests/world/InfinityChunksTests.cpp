// Checks the built-in endless chunks cell by cell against their tables,
// written out again here as text, and the rules a chunk must meet for the endless spawner to lay
// it: nine columns walled by stone, only codes that have a template or pool in the endless scene,
// and every multi-cell unit written whole inside its chunk.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

#include "content/maps/InfinityChunks.h"
#include "content/maps/chunks/BasicPattern1.h"
#include "content/maps/chunks/BasicPattern2.h"
#include "content/maps/chunks/BasicPattern3.h"
#include "content/maps/chunks/BasicPattern4.h"
#include "content/maps/chunks/BossPattern1.h"
#include "content/maps/chunks/BossPattern10.h"
#include "content/maps/chunks/BossPattern11.h"
#include "content/maps/chunks/BossPattern12.h"
#include "content/maps/chunks/BossPattern13.h"
#include "content/maps/chunks/BossPattern14.h"
#include "content/maps/chunks/BossPattern15.h"
#include "content/maps/chunks/BossPattern16.h"
#include "content/maps/chunks/BossPattern2.h"
#include "content/maps/chunks/BossPattern3.h"
#include "content/maps/chunks/BossPattern4.h"
#include "content/maps/chunks/BossPattern5.h"
#include "content/maps/chunks/BossPattern6.h"
#include "content/maps/chunks/BossPattern7.h"
#include "content/maps/chunks/BossPattern8.h"
#include "content/maps/chunks/BossPattern9.h"
#include "content/maps/chunks/FirstPattern1.h"
#include "content/maps/chunks/FirstPattern2.h"
#include "content/maps/chunks/FirstPattern3.h"
#include "content/maps/chunks/FirstPattern4.h"
#include "content/maps/chunks/PotionPattern1.h"
#include "content/maps/chunks/PotionPattern2.h"
#include "content/maps/chunks/PotionPattern3.h"
#include "content/maps/chunks/PotionPattern4.h"
#include "content/maps/chunks/PotionPattern5.h"
#include "content/maps/chunks/PotionPattern6.h"
#include "content/maps/chunks/PotionPattern7.h"
#include "content/maps/chunks/PotionPattern8.h"
#include "content/maps/chunks/PotionPattern9.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "game/world/GameTag.h"
#include "game/world/Grid2D.h"
#include "game/world/InfinityPattern.h"
#include "game/world/UnitCodeParser.h"
#include "game/world/UnitFootprintTable.h"

namespace {

using dw::GameTag;
using dw::Grid2D;
using dw::InfinityPattern;
using UT = GameTag::UnitType;
using Patterns = std::vector<std::unique_ptr<InfinityPattern>>;

enum class Group { First, Basic, Boss, Potion };

// One expected chunk. The name labels the test and also identifies the chunk in the shared-layout
// test, so it must be unique and free of spaces and punctuation.
struct ChunkCase {
    const char* name;
    Group group;
    // Counts from 0 while the class names count from 1, so BossPattern16 stands at 15.
    int index;  // position in its group
    // A type_info lives for the whole program, so the plain pointer stays valid and needs no
    // owner.
    const std::type_info* type;
    // Given apart from the codes, so that a separator lost in the text shows up as a wrong row
    // count.
    int rows;
    // Design codes row by row from the top, rows separated by " / ".
    const char* codes;
};

// GoogleTest calls this to show the parameter in its output. It finds the function through the
// parameter's namespace, so both must stay in the same one; without it the struct would be shown
// as raw bytes.
void PrintTo(const ChunkCase& chunk, std::ostream* out) {
    *out << chunk.name;
}

// clang-format off
const ChunkCase kChunks[] = {
    {"FirstPattern1", Group::First, 0, &typeid(dw::FirstPattern1), 9,
     "303 303 303 303 402 303 303 303 303 / "
     "303 101 101 101 101 101 101 101 303 / "
     "303 101 101 101 101 101 101 101 303 / "
     "303 101 101 101 101 101 101 101 303 / "
     "303 101 101 101 101 101 101 101 303 / "
     "303 101 101 101 101 101 101 101 303 / "
     "303 101 101 101 101 101 101 101 303 / "
     "303 101 101 101 101 101 101 101 303 / "
     "303 101 101 101 101 101 101 101 303"},
    {"FirstPattern2", Group::First, 1, &typeid(dw::FirstPattern2), 9,
     "303 303 303 303 402 303 303 303 303 / "
     "303 103 103 103 103 103 103 103 303 / "
     "303 103 103 103 103 103 103 103 303 / "
     "303 103 103 103 103 103 103 103 303 / "
     "303 103 103 103 103 103 103 103 303 / "
     "303 103 103 103 103 103 103 103 303 / "
     "303 103 103 103 103 103 103 103 303 / "
     "303 103 103 103 103 103 103 103 303 / "
     "303 103 103 103 103 103 103 103 303"},
    {"FirstPattern3", Group::First, 2, &typeid(dw::FirstPattern3), 9,
     "303 303 303 303 402 303 303 303 303 / "
     "303 104 104 104 104 104 104 104 303 / "
     "303 104 104 104 104 104 104 104 303 / "
     "303 104 104 104 104 104 104 104 303 / "
     "303 104 104 104 104 104 104 104 303 / "
     "303 104 104 104 104 104 104 104 303 / "
     "303 104 104 104 104 104 104 104 303 / "
     "303 104 104 104 104 104 104 104 303 / "
     "303 104 104 104 104 104 104 104 303"},
    {"FirstPattern4", Group::First, 3, &typeid(dw::FirstPattern4), 9,
     "303 303 303 303 402 303 303 303 303 / "
     "303 105 105 105 105 105 105 105 303 / "
     "303 105 105 105 105 105 105 105 303 / "
     "303 105 105 105 105 105 105 105 303 / "
     "303 105 105 105 105 105 105 105 303 / "
     "303 105 105 105 105 105 105 105 303 / "
     "303 105 105 105 105 105 105 105 303 / "
     "303 105 105 105 105 105 105 105 303 / "
     "303 105 105 105 105 105 105 105 303"},
    {"BasicPattern1", Group::Basic, 0, &typeid(dw::BasicPattern1), 4,
     "303 103 103 103 103 103 103 103 303 / "
     "303 103 103 103 103 103 103 103 303 / "
     "303 103 103 103 103 103 103 301 303 / "
     "303 103 103 103 103 103 103 103 303"},
    {"BasicPattern2", Group::Basic, 1, &typeid(dw::BasicPattern2), 4,
     "303 101 101 101 101 101 101 301 303 / "
     "303 101 101 101 101 101 101 101 303 / "
     "303 101 101 101 101 101 101 101 303 / "
     "303 101 101 101 101 101 101 101 303"},
    {"BasicPattern3", Group::Basic, 2, &typeid(dw::BasicPattern3), 4,
     "303 104 104 104 104 104 301 104 303 / "
     "303 104 104 104 104 104 104 104 303 / "
     "303 104 104 104 104 104 104 104 303 / "
     "303 104 104 301 104 104 104 104 303"},
    {"BasicPattern4", Group::Basic, 3, &typeid(dw::BasicPattern4), 4,
     "303 105 105 105 105 105 105 105 303 / "
     "303 105 105 105 105 105 105 105 303 / "
     "303 301 105 105 105 105 105 105 303 / "
     "303 105 105 105 105 105 105 105 303"},
    {"BossPattern1", Group::Boss, 0, &typeid(dw::BossPattern1), 3,
     "303 101 101 101 101 101 101 101 303 / "
     "303 101 107 107 101 107 107 101 303 / "
     "303 101 101 101 101 101 101 101 303"},
    {"BossPattern2", Group::Boss, 1, &typeid(dw::BossPattern2), 3,
     "303 101 101 101 101 101 107 107 303 / "
     "303 101 101 101 101 101 101 101 303 / "
     "303 107 107 101 107 107 101 301 303"},
    {"BossPattern3", Group::Boss, 2, &typeid(dw::BossPattern3), 3,
     "303 107 107 101 107 107 101 301 303 / "
     "303 101 101 101 101 101 101 101 303 / "
     "303 107 107 101 101 107 107 101 303"},
    {"BossPattern4", Group::Boss, 3, &typeid(dw::BossPattern4), 3,
     "303 103 103 103 103 103 103 103 303 / "
     "303 103 107 107 103 107 107 103 303 / "
     "303 103 103 103 103 103 103 103 303"},
    {"BossPattern5", Group::Boss, 4, &typeid(dw::BossPattern5), 3,
     "303 107 107 103 107 107 103 103 303 / "
     "303 103 103 103 103 103 103 103 303 / "
     "303 107 107 103 103 107 107 103 303"},
    {"BossPattern6", Group::Boss, 5, &typeid(dw::BossPattern6), 3,
     "303 103 103 103 103 103 107 107 303 / "
     "303 103 103 103 103 103 103 301 303 / "
     "303 107 107 103 107 107 103 103 303"},
    {"BossPattern7", Group::Boss, 6, &typeid(dw::BossPattern7), 3,
     "303 104 104 104 104 104 104 104 303 / "
     "303 104 107 107 104 107 107 104 303 / "
     "303 104 104 104 104 104 104 104 303"},
    {"BossPattern8", Group::Boss, 7, &typeid(dw::BossPattern8), 3,
     "303 104 104 104 104 104 104 104 303 / "
     "303 104 107 107 104 107 107 104 303 / "
     "303 104 104 104 104 104 104 104 303"},
    {"BossPattern9", Group::Boss, 8, &typeid(dw::BossPattern9), 3,
     "303 104 104 104 104 104 107 107 303 / "
     "303 104 104 104 104 104 104 104 303 / "
     "303 107 107 104 107 107 104 104 303"},
    {"BossPattern10", Group::Boss, 9, &typeid(dw::BossPattern10), 3,
     "303 105 105 105 105 105 105 105 303 / "
     "303 105 107 107 105 107 107 105 303 / "
     "303 105 105 105 105 105 105 105 303"},
    {"BossPattern11", Group::Boss, 10, &typeid(dw::BossPattern11), 3,
     "303 105 105 105 105 105 105 105 303 / "
     "303 105 107 107 105 107 107 105 303 / "
     "303 105 105 105 105 105 105 105 303"},
    {"BossPattern12", Group::Boss, 11, &typeid(dw::BossPattern12), 3,
     "303 105 105 105 105 105 105 105 303 / "
     "303 105 107 107 105 107 107 105 303 / "
     "303 105 105 105 105 105 105 105 303"},
    {"BossPattern13", Group::Boss, 12, &typeid(dw::BossPattern13), 3,
     "303 303 301 101 101 101 101 303 303 / "
     "303 303 303 108 108 108 303 303 303 / "
     "303 303 303 108 108 108 303 303 303"},
    {"BossPattern14", Group::Boss, 13, &typeid(dw::BossPattern14), 3,
     "303 303 103 103 103 103 103 303 303 / "
     "303 303 303 109 109 109 303 303 303 / "
     "303 303 303 109 109 109 303 303 303"},
    {"BossPattern15", Group::Boss, 14, &typeid(dw::BossPattern15), 3,
     "303 303 104 104 104 104 104 303 303 / "
     "303 303 303 102 102 102 303 303 303 / "
     "303 303 303 102 102 102 303 303 303"},
    {"BossPattern16", Group::Boss, 15, &typeid(dw::BossPattern16), 6,
     "303 109 109 109 101 101 101 101 303 / "
     "303 109 109 109 101 101 101 101 303 / "
     "303 104 104 104 105 105 105 105 303 / "
     "303 101 101 301 101 109 109 109 303 / "
     "303 101 101 101 101 109 109 109 303 / "
     "303 103 103 103 103 103 103 103 303"},
    {"PotionPattern1", Group::Potion, 0, &typeid(dw::PotionPattern1), 1,
     "303 301 101 101 101 101 101 301 303"},
    {"PotionPattern2", Group::Potion, 1, &typeid(dw::PotionPattern2), 1,
     "303 101 301 101 101 101 301 101 303"},
    {"PotionPattern3", Group::Potion, 2, &typeid(dw::PotionPattern3), 1,
     "303 101 101 301 101 301 101 101 303"},
    {"PotionPattern4", Group::Potion, 3, &typeid(dw::PotionPattern4), 1,
     "303 101 101 101 301 101 101 101 303"},
    {"PotionPattern5", Group::Potion, 4, &typeid(dw::PotionPattern5), 1,
     "303 301 101 101 101 101 101 101 303"},
    {"PotionPattern6", Group::Potion, 5, &typeid(dw::PotionPattern6), 1,
     "303 101 301 101 101 101 101 101 303"},
    {"PotionPattern7", Group::Potion, 6, &typeid(dw::PotionPattern7), 1,
     "303 101 101 301 101 101 101 101 303"},
    {"PotionPattern8", Group::Potion, 7, &typeid(dw::PotionPattern8), 1,
     "303 101 101 101 101 101 101 301 303"},
    {"PotionPattern9", Group::Potion, 8, &typeid(dw::PotionPattern9), 1,
     "303 101 101 101 101 301 101 101 303"},
};
// clang-format on

// The codes the chunks are drawn with: the small monsters, the coffin, the
// three 3 x 2 monsters, soil, stone and the hero's start cell.
const std::set<int> kChunkCodes = {101, 102, 103, 104, 105, 107, 108, 109, 301, 303, 402};

// These are design codes, a numbering separate from GameTag::UnitType, where Stone is 25 and
// Player 41. They can be compared with chunk.data(), but not with the decoded cells that GetData
// returns.
constexpr int kStone = 303;
constexpr int kPlayer = 402;

// Turns "303 101 / 303 103" into {{303, 101}, {303, 103}}. The slash is recognized as a token of
// its own, so it needs a space on both sides, also where two literals of the table meet. Starting
// with one open row means that an empty text gives a single empty row, and a slash at the very end
// would add an empty last row.
std::vector<std::vector<int>> ParseRows(const std::string& text) {
    std::vector<std::vector<int>> rows(1);
    std::istringstream in(text);
    std::string token;
    while (in >> token) {
        if (token == "/") {
            rows.emplace_back();
        } else {
            // std::stoi throws on a token that does not begin with a number, so a mistyped code
            // fails the test instead of being skipped.
            rows.back().push_back(std::stoi(token));
        }
    }
    return rows;
}

// Builds a full set of chunks and owns it through the unique_ptrs. References from Of, and
// references to the chunks, last as long as this object, so it has to outlive them.
struct AllGroups {
    Patterns first = dw::InfinityChunks::MakeFirstPatterns();
    Patterns basic = dw::InfinityChunks::MakeBasicPatterns();
    Patterns boss = dw::InfinityChunks::MakeBossPatterns();
    Patterns potion = dw::InfinityChunks::MakePotionPatterns();

    const Patterns& Of(Group group) const {
        switch (group) {
            case Group::First:
                return first;
            case Group::Basic:
                return basic;
            case Group::Boss:
                return boss;
            case Group::Potion:
                return potion;
        }
        // Reached just for a number outside the enumeration; without it the function would have a
        // path that returns nothing.
        return first;
    }
};

class InfinityChunk : public testing::TestWithParam<ChunkCase> {
protected:
    // Looks up the chunk under test by group and index. The reference points into groups and is
    // valid until the test ends.
    const InfinityPattern& Chunk() const {
        const Patterns& group = groups.Of(GetParam().group);
        // An ASSERT needs a void function, so this check cannot stop the lookup; at() then throws
        // for an index that is too large rather than reading outside the list.
        EXPECT_LT(GetParam().index, static_cast<int>(group.size()));
        return *group.at(static_cast<std::size_t>(GetParam().index));
    }

    // GoogleTest creates a new fixture for each test and parameter, so no test sees chunks that
    // another one has used.
    AllGroups groups;
};

TEST_P(InfinityChunk, IsItsOwnClassAtItsPlaceInItsGroup) {
    const InfinityPattern& chunk = Chunk();
    // typeid of a reference gives the class of the object behind it, not InfinityPattern. That
    // tells apart chunks with equal tables, such as BossPattern7 and BossPattern8, which a
    // comparison of cells would accept in either order.
    EXPECT_EQ(typeid(chunk), *GetParam().type);
}

// Compares the chunk with the text cell by cell. Fatal checks come first, that the text has the
// stated rows and that the grid has the size the chunk reports, because the loops index by those
// numbers.
TEST_P(InfinityChunk, HoldsExactlyItsTable) {
    const InfinityPattern& chunk = Chunk();
    const auto expected = ParseRows(GetParam().codes);
    ASSERT_EQ(static_cast<int>(expected.size()), GetParam().rows);
    EXPECT_EQ(chunk.width(), 9);
    ASSERT_EQ(chunk.height(), GetParam().rows);
    ASSERT_EQ(chunk.data().rows(), chunk.height());
    ASSERT_EQ(chunk.data().columns(), chunk.width());
    for (int row = 0; row < chunk.height(); ++row) {
        // Checked per row, since a row that is one code short would still leave the row count
        // right.
        ASSERT_EQ(expected[static_cast<std::size_t>(row)].size(), 9u) << "row " << row;
        for (int column = 0; column < 9; ++column) {
            EXPECT_EQ(chunk.data().At(row, column),
                      expected[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)])
                << "row " << row << ", column " << column;
        }
    }
}

TEST_P(InfinityChunk, IsWalledByStoneAndUsesOnlyChunkCodes) {
    const InfinityPattern& chunk = Chunk();
    for (int row = 0; row < chunk.height(); ++row) {
        // Columns 0 and 8 are the side walls, which leaves columns 1 to 7 for the units.
        EXPECT_EQ(chunk.data().At(row, 0), kStone) << "row " << row;
        EXPECT_EQ(chunk.data().At(row, 8), kStone) << "row " << row;
        for (int column = 0; column < chunk.width(); ++column) {
            const int code = chunk.data().At(row, column);
            EXPECT_TRUE(kChunkCodes.contains(code))
                << code << " at row " << row << ", column " << column;
            // The hero starts on the one Player cell of the first chunk; a
            // second one anywhere would be a cell no unit can ever enter.
            const bool isStartCell = GetParam().group == Group::First && row == 0 && column == 4;
            // Comparing two truth values checks both directions: the hero's cell must be at row 0,
            // column 4 of a first chunk, and it must appear nowhere else.
            EXPECT_EQ(code == kPlayer, isStartCell) << "row " << row << ", column " << column;
        }
    }
}

// Lays the chunk the way the endless spawner does, left to right and top to
// bottom, skipping cells an earlier unit already covers: every unit must
// then cover cells of its own code, inside the chunk, that no other unit
// has taken; otherwise a chunk code would be silently dropped or a unit
// would reach into whatever chunk follows.
TEST_P(InfinityChunk, EveryUnitFitsWholeInsideTheChunk) {
    // The runtime is declared first because it creates the object that carries the parser; parser
    // is a reference to that component, so the runtime has to outlive its use.
    engine::Runtime runtime({});
    auto& parser = runtime.CreateObject("parser").AddComponent<dw::UnitCodeParser>();
    const InfinityPattern& chunk = Chunk();
    // cells holds UnitType numbers, which the footprint table needs, while chunk.data() keeps the
    // design codes that are compared further down.
    const Grid2D<int> cells = chunk.GetData(parser);
    Grid2D<int> taken(chunk.height(), chunk.width(), 0);
    for (int row = 0; row < chunk.height(); ++row) {
        for (int column = 0; column < chunk.width(); ++column) {
            // Because the scan runs left to right and top to bottom, the first free cell met is
            // the unit's top left corner. In BossPattern13 the 108 at row 1, column 3 covers rows
            // 1 and 2, columns 3 to 5, and its other five cells are skipped here.
            if (taken.At(row, column) != 0) {
                continue;
            }
            const int kind = cells.At(row, column);
            if (kind == static_cast<int>(UT::Empty) || kind == static_cast<int>(UT::Player)) {
                continue;
            }
            const dw::Unit footprint = dw::UnitFootprintTable::Of(static_cast<UT>(kind));
            for (int j = 0; j < footprint.yLength; ++j) {
                for (int i = 0; i < footprint.xLength; ++i) {
                    const int r = row + j;
                    const int c = column + i;
                    // Fatal, because the reads of taken and of the chunk that follow must stay
                    // within the grid.
                    ASSERT_TRUE(taken.Contains(r, c))
                        << "the unit at row " << row << ", column " << column
                        << " overhangs the chunk at row " << r << ", column " << c;
                    // Needed although covered corners are skipped: a wide unit can start on a free
                    // cell and still run into cells taken by a taller one from the row above.
                    EXPECT_EQ(taken.At(r, c), 0)
                        << "row " << r << ", column " << c << " is covered twice";
                    // Catches a unit drawn too small: a 3 x 2 monster with just two codes in its
                    // row would lay its third column over a neighbour's code.
                    EXPECT_EQ(chunk.data().At(r, c), chunk.data().At(row, column))
                        << "the unit at row " << row << ", column " << column
                        << " covers another code at row " << r << ", column " << c;
                    taken.At(r, c) = 1;
                }
            }
        }
    }
}

TEST_P(InfinityChunk, DecodedCopyHoldsCellCodesAndLeavesTheChunkAsItWas) {
    engine::Runtime runtime({});
    // GetData is called without an argument below and finds this parser as the registered
    // instance, so the component has to exist before the first call.
    auto& parser = runtime.CreateObject("parser").AddComponent<dw::UnitCodeParser>();
    const InfinityPattern& chunk = Chunk();
    // Held as a copy, because a reference could end up comparing the grid with itself in the last
    // check.
    const Grid2D<int> designBefore = chunk.data();
    engine::LogCapture log;
    const Grid2D<int> first = chunk.GetData();
    // The second call shows that decoding works on a copy: had the first one overwritten the
    // chunk, this one would decode numbers that are already decoded.
    const Grid2D<int> second = chunk.GetData();
    // No error means that a parser was found, since a chunk without one comes out filled with
    // Empty and logs a fault.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    ASSERT_EQ(first.rows(), chunk.height());
    ASSERT_EQ(first.columns(), chunk.width());
    for (int row = 0; row < chunk.height(); ++row) {
        for (int column = 0; column < chunk.width(); ++column) {
            EXPECT_EQ(first.At(row, column), parser.GetResult(chunk.data().At(row, column)));
        }
    }
    EXPECT_EQ(second, first);
    EXPECT_EQ(chunk.data(), designBefore);
}

INSTANTIATE_TEST_SUITE_P(AllChunks, InfinityChunk, testing::ValuesIn(kChunks),
                         [](const testing::TestParamInfo<ChunkCase>& caseInfo) {
                             return std::string(caseInfo.param.name);
                         });

// The group sizes 4 + 4 + 16 + 9 add up to the 33 entries of kChunks, so an entry added to a group
// without a row in the table is noticed here.
TEST(InfinityChunks, GroupsHoldEveryChunkClassOnceInNumericOrder) {
    const AllGroups groups;
    EXPECT_EQ(groups.first.size(), 4u);
    EXPECT_EQ(groups.basic.size(), 4u);
    EXPECT_EQ(groups.boss.size(), 16u);
    EXPECT_EQ(groups.potion.size(), 9u);
    // Together with the per-chunk class check this leaves no room for a
    // chunk missing, doubled or out of place.
    EXPECT_EQ(std::size(kChunks), 33u);
    // Collecting addresses shows that no chunk object is listed twice. A null entry is stopped
    // before it is inserted, as it would otherwise count as one object.
    std::set<const InfinityPattern*> objects;
    for (const Patterns* group : {&groups.first, &groups.basic, &groups.boss, &groups.potion}) {
        for (const auto& pattern : *group) {
            ASSERT_NE(pattern, nullptr);
            objects.insert(pattern.get());
        }
    }
    EXPECT_EQ(objects.size(), 33u);
}

// Chunks that share a layout are separate entries so the uniform draw over a
// group favours that layout; the boss group holds 16 chunks but 13 layouts.
TEST(InfinityChunks, OnlyTheDeliberateRepeatsShareALayout) {
    const AllGroups groups;
    // Names are collected in the order of kChunks, so the lists in expected must follow that order
    // too: BossPattern10 before BossPattern11 before BossPattern12.
    std::map<std::vector<int>, std::vector<std::string>> byLayout;
    for (const ChunkCase& c : kChunks) {
        const auto& pattern = *groups.Of(c.group).at(static_cast<std::size_t>(c.index));
        const auto cells = pattern.data().cells();
        std::vector<int> layout(cells.begin(), cells.end());
        // The cells are one flat run without row breaks; the height added at the end keeps grids
        // of different shape apart when their cells read the same.
        layout.push_back(pattern.height());
        byLayout[layout].push_back(c.name);
    }
    std::set<std::vector<std::string>> shared;
    // A layout with one name belongs to one chunk and is left out, so shared holds the repeats
    // alone.
    for (const auto& [layout, names] : byLayout) {
        if (names.size() > 1) {
            shared.insert(names);
        }
    }
    const std::set<std::vector<std::string>> expected = {
        {"BossPattern7", "BossPattern8"},
        {"BossPattern10", "BossPattern11", "BossPattern12"},
    };
    // Comparing the whole set fails both for a new accidental repeat and for a deliberate one that
    // was changed in just one of its chunks.
    EXPECT_EQ(shared, expected);
    // BossPattern8 repeats one layout, and BossPattern11 and BossPattern12 repeat another, which
    // takes 3 off 33 and leaves 30.
    EXPECT_EQ(byLayout.size(), 33u - 3u);
}

TEST(InfinityChunks, WithoutARegisteredParserAChunkIsLaidEmptyAndTheFaultLogged) {
    // The premise of the test: a parser still registered from an earlier test would decode the
    // chunk, and no fault would be logged. The tests above keep theirs in a local runtime that
    // ends with them.
    ASSERT_EQ(dw::UnitCodeParser::instance.Get(), nullptr);
    const auto chunks = dw::InfinityChunks::MakeBossPatterns();
    // Index 15 is BossPattern16, the tallest boss chunk with six rows, so a grid of some fixed
    // smaller height would show.
    const InfinityPattern& chunk = *chunks.at(15);
    engine::LogCapture log;
    const Grid2D<int> cells = chunk.GetData();
    // One error for the whole chunk, not one for each of its 54 cells.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    ASSERT_EQ(cells.rows(), 6);
    ASSERT_EQ(cells.columns(), 9);
    for (const int code : cells.cells()) {
        EXPECT_EQ(code, static_cast<int>(UT::Empty));
    }
}

}  // namespace
