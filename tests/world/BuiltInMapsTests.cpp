// Checks the shipped maps against everything their layout must meet, on
// the compiled map records alone: this knows nothing of the tool that drew
// them.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "content/BossVolleyTables.h"
#include "content/maps/BuiltInMaps.h"

namespace {

// Row comes first here, as in the map data itself. Boss volley positions are stored the other way
// round, with x first.
struct Cell {
    int row;
    int column;
};

struct PlacedCode {
    int row;
    int column;
    int code;
};

// The expected values of one map, filled in by position, so the order of the fields is part of the
// table's format. A plate or a boss is given by its anchor, the top left cell of its block.
struct MapFacts {
    int stage;
    const char* name;
    int side;
    float bgLength;
    int stonePlateCount;
    int mapPaperCount;
    // The last row of each band, in rising order. The final line equals the side of the map, so no
    // row lies past it; the tutorial has no lines at all.
    std::vector<int> difficultyLines;
    std::vector<std::array<float, 5>> jewels;
    std::vector<Cell> plates;
    std::vector<Cell> papers;
    // The stage boss has to come first, because the volley test takes the front entry as the
    // thrower.
    std::vector<PlacedCode> bosses;  // the boss and the 3 x 2 middle bosses
    // Frame cells that hold something other than stone, apart from the entry. When such a block
    // reaches inward, its inner cells are listed too.
    std::vector<PlacedCode> borderExceptions;
};

// Cells per design code, Map0 to Map5.
const std::map<int, std::array<int, 6>> kCounts = {
    {101, {1, 27, 83, 82, 138, 137}},
    {102, {0, 0, 0, 6, 0, 6}},
    {103, {0, 19, 36, 49, 74, 111}},
    {104, {0, 12, 13, 54, 21, 58}},
    {105, {0, 17, 42, 57, 96, 83}},
    {106, {0, 5, 14, 19, 30, 33}},
    {107, {0, 0, 4, 12, 20, 26}},
    {108, {0, 0, 6, 0, 6, 6}},
    {109, {0, 0, 0, 6, 0, 0}},
    {110, {0, 2, 0, 0, 0, 0}},
    {111, {0, 0, 2, 0, 0, 0}},
    {112, {0, 0, 0, 2, 0, 0}},
    {113, {0, 0, 0, 0, 2, 0}},
    {114, {0, 0, 0, 0, 0, 6}},
    {201, {1, 3, 7, 7, 7, 6}},
    {202, {0, 8, 16, 23, 17, 21}},
    {203, {1, 8, 7, 14, 12, 14}},
    {204, {1, 4, 4, 4, 4, 4}},
    {205, {2, 4, 4, 6, 6, 8}},
    {209, {0, 13, 31, 46, 50, 50}},
    {210, {0, 0, 0, 0, 1, 0}},
    {301, {12, 991, 3466, 7267, 6795, 6774}},
    {302, {4, 4, 10, 40, 18, 36}},
    {303, {62, 311, 734, 1279, 1516, 1432}},
    {304, {1, 20, 47, 74, 111, 123}},
    {305, {0, 3, 5, 7, 6, 22}},
    {306, {0, 2, 4, 9, 8, 25}},
    {307, {0, 2, 1, 10, 5, 6}},
    {308, {0, 3, 1, 5, 4, 5}},
    {309, {0, 0, 0, 3, 1, 1}},
    {310, {0, 0, 0, 5, 12, 0}},
    {311, {0, 0, 2, 4, 3, 14}},
    {312, {0, 0, 1, 6, 6, 16}},
    {313, {0, 10, 52, 0, 11, 0}},
    {314, {0, 7, 30, 54, 7, 0}},
    {315, {0, 0, 8, 30, 70, 81}},
    {316, {0, 0, 0, 8, 0, 45}},
    {317, {0, 0, 0, 0, 8, 12}},
    {401, {14, 124, 269, 811, 934, 838}},
    {403, {1, 1, 1, 1, 1, 1}},
};

// Indexed by stage number, so the entries have to stay in stage order. The table is built once, on
// the first call.
const std::vector<MapFacts>& AllFacts() {
    static const std::vector<MapFacts> facts = {
        {0,
         "Tutorial",
         10,
         67,
         1,
         0,
         {},
         {{50, 25, 25, 0, 0}},
         {{1, 7}},
         {{2, 2}},
         {},
         // The tutorial's right-hand columns stand in its frame.
         {{1, 9, 302}, {2, 9, 302}}},
        {1,
         "Map1",
         40,
         67,
         2,
         2,
         {20, 40},
         {{95, 5, 0, 0, 0}, {70, 25, 5, 0, 0}},
         {{19, 33}, {38, 1}},
         {{4, 37}, {5, 19}, {19, 3}, {38, 32}},
         {{37, 6, 110}},
         {{14, 39, 307}, {23, 39, 307}, {39, 34, 305}}},
        {2,
         "Map2",
         70,
         117,
         2,
         4,
         {25, 50, 70},
         {{50, 45, 5, 0, 0}, {25, 50, 25, 0, 0}, {5, 45, 50, 0, 0}},
         {{34, 57}, {68, 18}},
         {{3, 62}, {13, 34}, {20, 23}, {45, 55}},
         {{67, 15, 111}, {32, 56, 108}},
         {{0, 33, 302}, {1, 33, 302}, {0, 35, 302}, {1, 35, 302}}},
        {3,
         "Map3",
         100,
         168,
         3,
         4,
         {25, 50, 75, 100},
         {{0, 70, 25, 5, 0}, {0, 25, 50, 25, 0}, {0, 0, 50, 45, 5}, {0, 5, 45, 25, 25}},
         {{42, 45}, {67, 96}, {98, 97}},
         {{4, 49}, {19, 15}, {45, 76}, {82, 35}},
         {{97, 92, 112}, {55, 96, 102}, {77, 34, 109}},
         {{0, 48, 302}, {1, 48, 302}, {0, 50, 302}, {1, 50, 302}, {15, 99, 307}, {99, 77, 305}}},
        {4,
         "Map4",
         100,
         168,
         3,
         4,
         {25, 50, 75, 100},
         {{20, 20, 35, 0, 25}, {25, 35, 20, 0, 20}, {35, 30, 20, 0, 15}, {35, 25, 30, 0, 10}},
         {{43, 12}, {51, 77}, {93, 1}},
         {{3, 89}, {24, 8}, {63, 19}, {69, 67}},
         {{92, 3, 113}, {48, 76, 108}},
         {{0, 91, 310}, {0, 92, 310}, {0, 93, 310}, {0, 94, 310}, {30, 0, 312}, {97, 0, 312}}},
        {5,
         "Map5",
         100,
         168,
         4,
         4,
         {25, 50, 75, 100},
         {{0, 45, 25, 20, 10}, {0, 35, 20, 25, 20}, {0, 30, 20, 25, 25}, {0, 15, 35, 25, 25}},
         {{24, 25}, {44, 56}, {62, 1}, {98, 85}},
         {{8, 98}, {23, 34}, {33, 80}, {98, 18}},
         {{93, 95, 114}, {41, 55, 102}, {67, 94, 108}},
         {{58, 0, 312}, {59, 0, 312}, {99, 82, 309}}},
    };
    return facts;
}

// Reads numbers separated by blanks until the text ends. The rows in map 1 are split over several
// string literals that the language joins, so each piece needs its trailing blank, or "303" and
// "303" would become 303303.
std::vector<int> Codes(const char* text) {
    std::vector<int> codes;
    std::istringstream in(text);
    for (int c = 0; in >> c;) {
        codes.push_back(c);
    }
    return codes;
}

// The whole tutorial map, one string per row.
const char* const kMap0[] = {
    "303 303 303 303 403 303 303 303 303 303", "303 301 301 301 301 301 302 205 205 302",
    "303 303 204 301 301 301 302 101 301 302", "303 401 303 303 303 303 303 301 303 303",
    "303 401 303 303 303 303 303 301 303 303", "303 201 303 303 303 303 303 303 303 303",
    "303 401 303 303 303 303 203 301 303 303", "303 401 303 401 304 401 303 401 303 303",
    "303 401 401 401 401 401 401 401 303 303", "303 303 303 303 303 303 303 303 303 303",
};

// Selected rows only, each with its row number: the top three and the bottom two.
const std::pair<int, const char*> kMap1Rows[] = {
    {0,
     "303 303 303 303 303 303 303 303 303 303 303 303 303 303 303 303 303 303 303 403 303 303 "
     "303 303 303 303 303 303 303 303 303 303 303 303 303 303 303 303 303 303"},
    {1,
     "303 209 301 301 301 301 301 301 301 301 401 101 202 101 401 301 313 303 302 301 302 303 "
     "301 301 301 301 301 301 301 301 301 301 301 301 301 301 301 105 101 303"},
    {2,
     "303 301 103 103 301 301 301 301 301 301 301 401 103 401 301 313 301 313 302 301 302 301 "
     "301 301 301 301 301 301 301 301 301 301 301 301 301 303 303 303 209 303"},
    {38,
     "303 205 205 209 401 401 110 401 401 401 104 104 104 104 104 401 105 105 401 401 301 301 "
     "301 301 101 202 101 301 301 301 209 301 204 303 401 401 104 201 209 303"},
    {39,
     "303 303 303 303 303 303 303 303 303 303 303 303 303 303 303 303 303 303 303 303 303 303 "
     "303 303 303 303 303 303 303 303 303 303 303 303 305 303 303 303 303 303"},
};

// Footprint (width, height) of a design code.
std::pair<int, int> Footprint(int code) {
    // Width comes first, so {3, 2} is three columns by two rows. A code missing here counts as a
    // single cell, and a larger unit would then pass as several small ones.
    switch (code) {
        case 102:
        case 108:
        case 109:
            return {3, 2};
        case 107:
        case 205:
            return {2, 1};
        case 110:
        case 111:
        case 112:
        case 113:
        case 302:
            return {1, 2};
        case 114:
            return {2, 3};
        default:
            return {1, 1};
    }
}

// The full range, including the bosses and the large middle bosses.
bool IsMonster(int code) {
    return code >= 101 && code <= 114;
}
// The single-cell monsters that leave their place. The volley test accepts their cells as floor;
// 106 and the larger monsters are excluded.
bool IsWalker(int code) {
    return code == 101 || code == 103 || code == 104 || code == 105;
}

// What the hero can walk through, dig through or open by striking.
bool IsPassable(int code) {
    // Gold boxes (209) and ores (313 to 317) are left out on purpose for the search: nothing may
    // lie behind a box that needs a key, or behind a vein. They are tested by their neighbours
    // instead.
    return IsMonster(code) || code == 201 || code == 202 || code == 203 || code == 204 ||
           code == 205 || code == 210 || code == 301 || code == 401 || code == 403;
}

class BuiltInMap : public testing::TestWithParam<int> {
protected:
    void SetUp() override {
        maps_ = dw::BuiltInMaps::Make();
        // Has to be fatal, since the stage number is used as an index right after. The size checks
        // below protect At in the same way, because the tests loop up to the expected side.
        ASSERT_EQ(maps_.size(), 6u);
        // Points into maps_, which owns the records for the length of the test.
        map_ = maps_[static_cast<std::size_t>(GetParam())].get();
        facts_ = &AllFacts()[static_cast<std::size_t>(GetParam())];
        ASSERT_EQ(map_->data.rows(), facts_->side);
        ASSERT_EQ(map_->data.columns(), facts_->side);
    }
    // Does no range check of its own; callers test the row and column first.
    int At(int r, int c) const { return map_->data[r][c]; }
    int Side() const { return facts_->side; }

    // Reading-order parse of the multi-cell blocks, as the spawner places
    // them: the anchor of each cell, or a failure text.
    std::string ParseBlocks(std::vector<int>& anchorOf) const {
        const int n = Side();
        // A cell holds -1 until a block claims it, then the anchor's index, row * n + column. In
        // the tutorial the plate at row 1, columns 7 and 8, writes 17 into both cells.
        anchorOf.assign(static_cast<std::size_t>(n * n), -1);
        for (int r = 0; r < n; ++r) {
            for (int c = 0; c < n; ++c) {
                // Already part of a block that began further up or to the left. Reading order
                // ensures that the first unclaimed cell of a block is its top left one.
                if (anchorOf[static_cast<std::size_t>(r * n + c)] >= 0) {
                    continue;
                }
                const auto [w, h] = Footprint(At(r, c));
                for (int dr = 0; dr < h; ++dr) {
                    for (int dc = 0; dc < w; ++dc) {
                        const int rr = r + dr;
                        const int cc = c + dc;
                        // A block is broken when it leaves the map, meets another code or runs
                        // into a claimed cell. Four plate cells in a row give two plates, while
                        // three give one plate and a failure at the third. The range test comes
                        // first because At needs valid indexes.
                        if (rr >= n || cc >= n || At(rr, cc) != At(r, c) ||
                            anchorOf[static_cast<std::size_t>(rr * n + cc)] >= 0) {
                            return "broken block of " + std::to_string(At(r, c)) + " at " +
                                   std::to_string(r) + "," + std::to_string(c);
                        }
                        anchorOf[static_cast<std::size_t>(rr * n + cc)] = r * n + c;
                    }
                }
            }
        }
        // An empty text means success. After a failure anchorOf is only partly filled and is of no
        // use to the caller.
        return {};
    }

    // Cells 4-connected to the entry through passable cells.
    std::vector<char> Reachable() const {
        const int n = Side();
        std::vector<char> seen(static_cast<std::size_t>(n * n), 0);
        // The search starts at the entry in the top row, column n / 2 - 1: 4 on a side of 10, 49
        // on a side of 100. That cell is taken as passable without a check.
        std::deque<Cell> queue{{0, n / 2 - 1}};
        seen[static_cast<std::size_t>(n / 2 - 1)] = 1;
        while (!queue.empty()) {
            const Cell at = queue.front();
            queue.pop_front();
            const Cell next[4] = {{at.row - 1, at.column},
                                  {at.row + 1, at.column},
                                  {at.row, at.column - 1},
                                  {at.row, at.column + 1}};
            for (const Cell& x : next) {
                // Has to come before the index is computed: column -1 of one row would otherwise
                // point at the last cell of the row above.
                if (x.row < 0 || x.row >= n || x.column < 0 || x.column >= n) {
                    continue;
                }
                char& s = seen[static_cast<std::size_t>(x.row * n + x.column)];
                if (s == 0 && IsPassable(At(x.row, x.column))) {
                    // Marked when queued rather than when taken out, so a cell with several
                    // reached neighbours enters the queue once.
                    s = 1;
                    queue.push_back(x);
                }
            }
        }
        return seen;
    }

    int BandOf(int row) const {
        int band = 1;
        for (int line : facts_->difficultyLines) {
            band += line < row ? 1 : 0;
        }
        return band;
    }

    std::vector<std::unique_ptr<dw::MapData>> maps_;
    const dw::MapData* map_ = nullptr;
    const MapFacts* facts_ = nullptr;
};

TEST_P(BuiltInMap, RecordHoldsTheMapsValues) {
    EXPECT_EQ(map_->num, facts_->stage);
    EXPECT_EQ(map_->name, facts_->name);
    EXPECT_EQ(map_->sizeX, facts_->side);
    EXPECT_EQ(map_->sizeY, facts_->side);
    EXPECT_EQ(map_->stonePlateCount(), facts_->stonePlateCount);
    EXPECT_EQ(map_->mapPaperCount(), facts_->mapPaperCount);
    EXPECT_EQ(map_->difficultyLines, facts_->difficultyLines);
    EXPECT_FLOAT_EQ(map_->xBgLength, facts_->bgLength);
    EXPECT_FLOAT_EQ(map_->yBgLength, facts_->bgLength);
    // Fatal, because the loop indexes both lists by the same band number.
    ASSERT_EQ(map_->jewerlySpawnDatas.size(), facts_->jewels.size());
    for (std::size_t b = 0; b < facts_->jewels.size(); ++b) {
        float sum = 0;
        for (std::size_t j = 0; j < 5; ++j) {
            EXPECT_FLOAT_EQ(map_->jewerlySpawnDatas[b].ratios[j], facts_->jewels[b][j]);
            sum += map_->jewerlySpawnDatas[b].ratios[j];
        }
        // The ratios of a band are percentages and have to add up to 100, so a table changed in
        // one place needs another place changed to match.
        EXPECT_FLOAT_EQ(sum, 100);
    }
}

TEST_P(BuiltInMap, CellCountsPerDesignCodeAreExact) {
    // Counts cells, not units. A 3 by 2 monster adds six and a plate two.
    std::map<int, int> counted;
    for (int v : map_->data.cells()) {
        ++counted[v];
    }
    for (const auto& [code, perMap] : kCounts) {
        const int expected = perMap[static_cast<std::size_t>(facts_->stage)];
        // The lookup is guarded so that a code absent from the map counts as 0.
        EXPECT_EQ(counted.count(code) ? counted[code] : 0, expected) << "code " << code;
        // Each checked code is removed, so what remains after the loop is a code the table doesn't
        // know. A new code in a map therefore needs a row in kCounts.
        counted.erase(code);
    }
    EXPECT_TRUE(counted.empty()) << "unexpected code " << counted.begin()->first;
    // Compares two tables of this test with each other: 8 plate cells on map 5 have to mean 4
    // plates.
    EXPECT_EQ(kCounts.at(205)[static_cast<std::size_t>(facts_->stage)] / 2,
              facts_->stonePlateCount);
}

TEST_P(BuiltInMap, FramedInStoneWithOneEntryCell) {
    const int n = Side();
    std::map<std::pair<int, int>, int> exceptions;
    for (const PlacedCode& e : facts_->borderExceptions) {
        exceptions[{e.row, e.column}] = e.code;
    }
    // The entry is the one opening every map shares, so it is added here instead of in each list.
    exceptions[{0, n / 2 - 1}] = 403;
    for (int r = 0; r < n; ++r) {
        for (int c = 0; c < n; ++c) {
            // Skips the inside of the map and leaves the outer ring.
            if (r != 0 && r != n - 1 && c != 0 && c != n - 1) {
                continue;
            }
            auto it = exceptions.find({r, c});
            EXPECT_EQ(At(r, c), it == exceptions.end() ? 303 : it->second) << r << "," << c;
        }
    }
    // Repeated over the list because the loop above sees only the ring. The lower half of a column
    // at row 1, such as {1, 33} on map 2, is checked here alone.
    for (const PlacedCode& e : facts_->borderExceptions) {
        EXPECT_EQ(At(e.row, e.column), e.code) << e.row << "," << e.column;
    }
}

TEST_P(BuiltInMap, PrintedRowsAreKeptExactly) {
    // Stages 0, 1 and 4 have cells to compare. For the others this test has nothing to check and
    // passes.
    if (facts_->stage == 0) {
        for (int r = 0; r < 10; ++r) {
            const std::vector<int> row = Codes(kMap0[r]);
            for (int c = 0; c < 10; ++c) {
                EXPECT_EQ(At(r, c), row[static_cast<std::size_t>(c)]) << r << "," << c;
            }
        }
    } else if (facts_->stage == 1) {
        for (const auto& [r, text] : kMap1Rows) {
            const std::vector<int> row = Codes(text);
            // Catches a typing slip in the table, such as a lost code or two joined numbers,
            // before it shows up as a wrong map or a read past the end.
            ASSERT_EQ(row.size(), 40u);
            for (int c = 0; c < 40; ++c) {
                EXPECT_EQ(At(r, c), row[static_cast<std::size_t>(c)]) << r << "," << c;
            }
        }
    } else if (facts_->stage == 4) {
        EXPECT_EQ(At(62, 84), 210) << "the one code past the gold box";
    }
}

TEST_P(BuiltInMap, MultiCellUnitsAreCompleteBlocksAtTheirPlaces) {
    std::vector<int> anchorOf;
    // Fatal, since the anchors are needed below.
    ASSERT_EQ(ParseBlocks(anchorOf), "");
    const int n = Side();
    // The code alone isn't enough: the right half of a plate also holds 205, but its anchor is the
    // cell to its left. Both tests together prove that the block begins exactly here.
    auto anchoredAt = [&](int r, int c, int code) {
        return At(r, c) == code && anchorOf[static_cast<std::size_t>(r * n + c)] == r * n + c;
    };
    for (const Cell& p : facts_->plates) {
        EXPECT_TRUE(anchoredAt(p.row, p.column, 205)) << "plate " << p.row << "," << p.column;
    }
    for (const Cell& p : facts_->papers) {
        // A paper covers a single cell, so its code settles it.
        EXPECT_EQ(At(p.row, p.column), 204) << "paper " << p.row << "," << p.column;
    }
    for (const PlacedCode& b : facts_->bosses) {
        EXPECT_TRUE(anchoredAt(b.row, b.column, b.code)) << b.code;
    }
}

TEST_P(BuiltInMap, PlatesAndPapersCanBeReachedFromTheEntry) {
    if (facts_->stage == 0) {
        GTEST_SKIP() << "the tutorial opens its way by its own steps";
    }
    const std::vector<char> seen = Reachable();
    const int n = Side();
    for (const Cell& p : facts_->plates) {
        // Looks at the plate's left cell. The right one is covered by the loop over all passable
        // cells further down, since 205 is passable.
        EXPECT_TRUE(seen[static_cast<std::size_t>(p.row * n + p.column)])
            << "plate " << p.row << "," << p.column;
    }
    for (const Cell& p : facts_->papers) {
        EXPECT_TRUE(seen[static_cast<std::size_t>(p.row * n + p.column)])
            << "paper " << p.row << "," << p.column;
    }
    // Nothing is sealed away: every passable cell is reachable, and every
    // ore vein and gold box can be struck from a passable neighbour.
    for (int r = 0; r < n; ++r) {
        for (int c = 0; c < n; ++c) {
            const int code = At(r, c);
            if (IsPassable(code)) {
                EXPECT_TRUE(seen[static_cast<std::size_t>(r * n + c)]) << r << "," << c;
            }
            // These cells are never marked as reached themselves, so one reached neighbour has to
            // be enough to strike them. Neighbours outside the map are ruled out before their
            // index is formed.
            if (code == 209 || (code >= 313 && code <= 317)) {
                bool struck = false;
                for (const Cell& x :
                     {Cell{r - 1, c}, Cell{r + 1, c}, Cell{r, c - 1}, Cell{r, c + 1}}) {
                    struck = struck || (x.row >= 0 && x.row < n && x.column >= 0 && x.column < n &&
                                        seen[static_cast<std::size_t>(x.row * n + x.column)]);
                }
                EXPECT_TRUE(struck) << "loot " << code << " at " << r << "," << c;
            }
        }
    }
}

TEST_P(BuiltInMap, BossVolleysLandOnOpenFloor) {
    const std::optional<dw::StageBossSubAttackData> volleys =
        dw::BossVolleyTables::ForStage(facts_->stage);
    // The tables answer with an empty optional for a stage without volleys.
    if (!volleys) {
        GTEST_SKIP() << "no boss on the tutorial map";
    }
    ASSERT_FALSE(facts_->bosses.empty());
    // A boss code occurs in one block per map, so its number is enough to find its whole footprint
    // below.
    const int boss = facts_->bosses.front().code;
    // Open: floor, soil to dig, or a walking monster that leaves floor
    // behind when it steps away. Stone, columns, traps, shooters, ore,
    // boxes and the stationary monsters are not.
    auto open = [](int code) {
        return code == 301 || (code >= 401 && code <= 403) || IsWalker(code);
    };
    // Chebyshev distance from the nearest cell of the boss's footprint.
    auto fromBoss = [&](int row, int column) {
        // Starts above any possible distance, which is at most the side minus 1. The larger of the
        // row and column distances counts, so diagonal steps cost the same as straight ones: two
        // rows and three columns away is 3.
        int nearest = Side();
        for (int r = 0; r < Side(); ++r) {
            for (int c = 0; c < Side(); ++c) {
                if (At(r, c) == boss) {
                    nearest = std::min(nearest, std::max(std::abs(r - row), std::abs(c - column)));
                }
            }
        }
        return nearest;
    };
    // A volley cell (x, y) lies over map column x - 1 of row y.
    auto check = [&](const char* kind, std::size_t list,
                     const std::vector<std::vector<dw::Position>>& lists) {
        for (const dw::Position& p : lists[list]) {
            // For example, the position (7, 36) means row 36, column 6.
            const int column = p.xIdx - 1;
            // Tested before At is called with the same indexes. A failure ends the check of this
            // one list, and the remaining lists are still examined.
            ASSERT_TRUE(map_->data.Contains(p.yIdx, column))
                << kind << " " << list << " cell " << p.xIdx << "," << p.yIdx;
            EXPECT_TRUE(open(At(p.yIdx, column)))
                << kind << " " << list << " cell " << p.xIdx << "," << p.yIdx << " holds "
                << At(p.yIdx, column);
            // The arena reaches four cells from the boss in every direction, corners included.
            EXPECT_LE(fromBoss(p.yIdx, column), 4) << kind << " " << list << " cell " << p.xIdx
                                                   << "," << p.yIdx << " is outside the arena";
        }
    };
    for (std::size_t i = 0; i < volleys->ballPatternEndData.size(); ++i) {
        check("ball", i, volleys->ballPatternEndData);
    }
    for (std::size_t i = 0; i < volleys->meteorPatternEndData.size(); ++i) {
        check("meteor", i, volleys->meteorPatternEndData);
    }
    // The balls are thrown from the boss or from the floor beside it.
    const dw::Position start = volleys->ballPatternStartData;
    // The start uses the same shift of one column as the targets.
    ASSERT_TRUE(map_->data.Contains(start.yIdx, start.xIdx - 1));
    const int startCode = At(start.yIdx, start.xIdx - 1);
    EXPECT_TRUE(startCode == 401 || startCode == boss) << "ball start holds " << startCode;
    // A distance of 0 is the boss's own footprint and 1 the ring of cells around it.
    EXPECT_LE(fromBoss(start.yIdx, start.xIdx - 1), 1);
}

TEST_P(BuiltInMap, FireShootersHaveTheirTwoCellsInsideTheMap) {
    const int n = Side();
    for (int r = 0; r < n; ++r) {
        for (int c = 0; c < n; ++c) {
            switch (At(r, c)) {
                // Each shooter needs two cells on its firing side. Code 305 uses the two rows
                // above it, so it can't stand in row 0 or 1; on map 1 it stands in row 39 and has
                // rows 38 and 37.
                case 305:
                    EXPECT_GT(r, 1) << r << "," << c;
                    break;
                // Needs two rows below, so on a side of 40 the lowest allowed row is 37.
                case 306:
                    EXPECT_LT(r, n - 2) << r << "," << c;
                    break;
                // Needs two columns to its left, which is why it may stand in the right-hand
                // frame.
                case 307:
                    EXPECT_GT(c, 1) << r << "," << c;
                    break;
                // The mirror case, with two columns to its right.
                case 308:
                    EXPECT_LT(c, n - 2) << r << "," << c;
                    break;
                default:
                    break;
            }
        }
    }
}

TEST_P(BuiltInMap, MonstersAreSpreadOverEveryBand) {
    if (facts_->stage == 0) {
        GTEST_SKIP() << "one mummy on the tutorial map";
    }
    const int n = Side();
    const int bands = static_cast<int>(facts_->difficultyLines.size());
    // Slot 0 stays unused so that band numbers work as indexes. BandOf stays within range because
    // the last line is never below a row of the map.
    std::vector<int> monsters(static_cast<std::size_t>(bands) + 1, 0);
    std::vector<int> rows(static_cast<std::size_t>(bands) + 1, 0);
    int total = 0;
    for (int r = 0; r < n; ++r) {
        ++rows[static_cast<std::size_t>(BandOf(r))];
        for (int c = 0; c < n; ++c) {
            // Counts cells, so a large monster weighs as much as its footprint.
            if (IsMonster(At(r, c))) {
                ++monsters[static_cast<std::size_t>(BandOf(r))];
                ++total;
            }
        }
    }
    for (int b = 1; b <= bands; ++b) {
        // At least half of the band's share by its rows.
        const double share = static_cast<double>(rows[static_cast<std::size_t>(b)]) / n;
        EXPECT_GE(monsters[static_cast<std::size_t>(b)], static_cast<int>(total * share / 2))
            << "band " << b;
    }
}

// The upper end is excluded, so this runs stages 0 to 5, matching the six maps SetUp demands. A
// further map needs this range, that number and both tables extended.
INSTANTIATE_TEST_SUITE_P(AllMaps, BuiltInMap, testing::Range(0, 6),
                         [](const testing::TestParamInfo<int>& caseInfo) {
                             return "Map" + std::to_string(caseInfo.param);
                         });

}  // namespace
