// The endless map spawner through its own operations: the start chunk, the
// chunk draw, rows laid and cleared as the metres grow, units reaching into
// the next row, the removal operations, the faults it mends (kinds without a
// template or pool) and a run far deeper than the grid it starts with.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "content/BalanceValues.h"
#include "content/maps/InfinityChunks.h"
#include "content/maps/chunks/BossPattern13.h"
#include "content/maps/chunks/FirstPattern1.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/SpriteRenderer.h"
#include "game/world/BalanceManager.h"
#include "game/world/GameTag.h"
#include "game/world/Grid2D.h"
#include "game/world/InertUnitObject.h"
#include "game/world/InfinityMapSpawner.h"
#include "game/world/InfinityPedometer.h"
#include "game/world/Matrix.h"
#include "game/world/ObjectPoolingManager.h"
#include "game/world/PrefabPool.h"
#include "game/world/StageManager.h"
#include "game/world/UnitCodeParser.h"

namespace {

using dw::GameTag;
using dw::Grid2D;
using dw::InfinityMapSpawner;
using dw::Matrix;
using UT = GameTag::UnitType;

// The state grid and the decoded chunks hold plain ints, so the kinds are compared as ints
// throughout.
constexpr int kEmpty = static_cast<int>(UT::Empty);
constexpr int kPlayer = static_cast<int>(UT::Player);
constexpr int kSoil = static_cast<int>(UT::Soil);
constexpr int kStone = static_cast<int>(UT::Stone);
constexpr int kMummy = static_cast<int>(UT::Mummy);
constexpr int kScorpion = static_cast<int>(UT::Scorpion);

// A unit that only holds its cells, tagged as the hero would see it.
engine::Template InertTemplate(UT kind) {
    // The kind is captured by value because the build function runs long after this call has
    // returned.
    return {std::string(GameTag::Name(kind)), false, [kind](engine::GameObject& object) {
                object.tag = static_cast<int>(kind) < 14 ? "Monster" : "NoBreak";
                object.AddComponent<engine::SpriteRenderer>();
                object.AddComponent<dw::InertUnitObject>();
            }};
}

// The ratios are the shares of basic, boss and potion chunks, in that order. The fields are named
// when a world is built, so a test sets just what it needs and keeps the defaults for the rest.
struct Setup {
    std::uint64_t seed = 1;
    std::vector<float> ratios = {80, 10, 10};
    // Changes to the spawner before its start-up.
    std::function<void(InfinityMapSpawner&)> tweak;
};

// The endless scene's world without the hero: tuning values, pools, the code
// parser, the metre counter and the spawner with the built-in chunks.
class EndlessWorld {
public:
    // The spawner lays the start chunk during EndBuild, so templates, chunks, ratios and the tweak
    // must all be in place before it. When the constructor returns, rows 0 to 8 are laid and the
    // next chunk is drawn.
    explicit EndlessWorld(Setup setup = {}) : runtime({.seed = setup.seed}) {
        dw::StageManager::isInfinityMode = true;
        runtime.BeginBuild();
        auto& balance = runtime.CreateObject("BalanceManager").AddComponent<dw::BalanceManager>();
        dw::BalanceValues::Apply(balance);
        // Set after Apply, so that the test's own table has the last word.
        balance.infinityPatternSpawnRatios = setup.ratios;
        pools =
            &runtime.CreateObject("ObjectPoolingManager").AddComponent<dw::ObjectPoolingManager>();
        parser = &runtime.CreateObject("UnitCodeParser").AddComponent<dw::UnitCodeParser>();
        counter = &runtime.CreateObject("InfinityPedometer").AddComponent<dw::InfinityPedometer>();
        spawner = &runtime.CreateObject("InfinityMapSpawner").AddComponent<InfinityMapSpawner>();
        for (int i = 0; i < InfinityMapSpawner::kUnitKinds; ++i) {
            spawner->unitPrefab[static_cast<std::size_t>(i)] = InertTemplate(static_cast<UT>(i));
        }
        spawner->firstPatterns = dw::InfinityChunks::MakeFirstPatterns();
        spawner->basicPatterns = dw::InfinityChunks::MakeBasicPatterns();
        spawner->bossPatterns = dw::InfinityChunks::MakeBossPatterns();
        spawner->potionPatterns = dw::InfinityChunks::MakePotionPatterns();
        // Runs after the default templates and chunks are filled in, so a tweak can remove or
        // replace them.
        if (setup.tweak) {
            setup.tweak(*spawner);
        }
        runtime.EndBuild();
    }
    // The mode flag is static and would otherwise stay set for the tests that follow in the same
    // process.
    ~EndlessWorld() { dw::StageManager::isInfinityMode = false; }

    // One downward step as the hero's mover makes it, without the hero.
    void StepDown() {
        // The hero's row and the metres must move together, since clearing depends on the metres.
        // The first step lays row 9 and clears nothing; the sixth lays row 14 and clears row 0.
        ++Matrix::playerYIdx;
        counter->PlusScore(1);
        spawner->SpawnMap();
        spawner->RemoveMap();
    }
    // Takes the row first, unlike dw::Position, which takes the column first. A cell outside the
    // grid, or in a row it has let go, reads as no object.
    static engine::GameObject* At(int row, int column) {
        return Matrix::unitList.Contains(row, column) ? Matrix::unitList[row][column].Get()
                                                      : nullptr;
    }
    // There is no bounds check here, so the row must still be held by the grid.
    static int Code(int row, int column) { return Matrix::unitStateList[row][column]; }
    bool RowHoldsObjects(int row) const {
        for (int column = 0; column < 9; ++column) {
            if (At(row, column) != nullptr) {
                return true;
            }
        }
        return false;
    }

    // Owns the objects behind the raw pointers below, which are good only as long as this runtime
    // lives.
    engine::Runtime runtime;
    dw::ObjectPoolingManager* pools = nullptr;
    dw::UnitCodeParser* parser = nullptr;
    dw::InfinityPedometer* counter = nullptr;
    InfinityMapSpawner* spawner = nullptr;
};

enum class Group { Basic, Boss, Potion, Other };

// Which group a decoded chunk is from: the groups' row counts differ.
Group GroupOf(const Grid2D<int>& chunk) {
    // The start chunks have nine rows and land in Other. The open row given when no chunk is left
    // has one row and would read as Potion, so the test for it compares the whole grid instead.
    switch (chunk.rows()) {
        case 4:
            return Group::Basic;
        case 3:
        case 6:
            return Group::Boss;
        case 1:
            return Group::Potion;
        default:
            return Group::Other;
    }
}

TEST(EndlessStart, TheFirstNineRowsAreTheStartChunkAndTheNextChunkIsReady) {
    EndlessWorld world;
    EXPECT_EQ(Matrix::mapWidth(), 9);
    EXPECT_EQ(Matrix::mapHeight(), 3000);
    EXPECT_EQ(Matrix::playerXIdx, 4);
    EXPECT_EQ(Matrix::playerYIdx, 0);
    // This is the next row to lay, so 9 means that rows 0 to 8 are done.
    EXPECT_EQ(world.spawner->totalSpawnIdx, 9);
    EXPECT_EQ(world.spawner->topPatternIdx, 0);
    EXPECT_EQ(world.spawner->currentPatternIdx, 0);
    EXPECT_NE(GroupOf(world.spawner->currentPattern), Group::Other) << "the second chunk is drawn";

    // Row 1 names the start chunk by its monster.
    const int monster = EndlessWorld::Code(1, 1);
    std::vector<Grid2D<int>> starts;
    for (const auto& chunk : world.spawner->firstPatterns) {
        starts.push_back(chunk->GetData(*world.parser));
    }
    const Grid2D<int>* start = nullptr;
    // The search works because the start chunks differ in the monster at row 1, column 1.
    for (const Grid2D<int>& chunk : starts) {
        if (chunk[1][1] == monster) {
            start = &chunk;
        }
    }
    ASSERT_NE(start, nullptr) << "row 1 holds code " << monster;
    for (int row = 0; row < 9; ++row) {
        for (int column = 0; column < 9; ++column) {
            EXPECT_EQ(EndlessWorld::Code(row, column), (*start)[row][column])
                << row << "," << column;
            // The hero's cell carries a code but no object, because this world is built without
            // the hero.
            const bool hero = row == 0 && column == 4;
            EXPECT_EQ(EndlessWorld::At(row, column) == nullptr, hero) << row << "," << column;
        }
    }
    EXPECT_EQ(EndlessWorld::Code(0, 4), kPlayer);
    EXPECT_FALSE(world.RowHoldsObjects(9)) << "nothing below the start chunk yet";
}

TEST(EndlessStart, ObjectsStandOnTheirCellsWithTheirCells) {
    EndlessWorld world;
    const float cell = dw::BalanceManager::instance->moveValue;
    for (const auto& [row, column] : {std::pair{0, 0}, std::pair{3, 2}, std::pair{8, 7}}) {
        engine::GameObject* object = EndlessWorld::At(row, column);
        ASSERT_NE(object, nullptr);
        const engine::Vec3 at = object->transform().position();
        // Column 4 is the middle of the nine and lies at x = 0, and rows go down into negative y.
        // Row 3, column 2 is therefore at x = -2 cells and y = -3 cells.
        EXPECT_FLOAT_EQ(at.x, static_cast<float>(column - 4) * cell);
        EXPECT_FLOAT_EQ(at.y, -static_cast<float>(row) * cell);
        EXPECT_TRUE(object->activeSelf());
        const auto& cells = object->GetComponent<dw::UnitObject>()->posList();
        ASSERT_EQ(cells.size(), 1u);
        // Position is column first, so row 3, column 2 is compared with Position(2, 3).
        EXPECT_EQ(cells.front(), dw::Position(column, row));
    }
}

TEST(EndlessStart, EveryStartChunkComesUp) {
    std::set<int> monsters;
    // The start chunk is picked during start-up, so each try needs a new world with its own seed.
    // The loop ends early once four different monsters have been seen; 40 seeds are the limit.
    for (std::uint64_t seed = 1; seed <= 40 && monsters.size() < 4; ++seed) {
        EndlessWorld world({.seed = seed});
        monsters.insert(EndlessWorld::Code(1, 1));
    }
    const std::set<int> expected = {static_cast<int>(UT::Mummy), static_cast<int>(UT::Skeleton),
                                    static_cast<int>(UT::Zombie), static_cast<int>(UT::Skull)};
    EXPECT_EQ(monsters, expected);
}

struct RatioCase {
    const char* name;
    std::vector<float> ratios;
    std::set<Group> groups;  // the groups the draws must come from, every one of them
};

class ChunkDraw : public testing::TestWithParam<RatioCase> {};

TEST_P(ChunkDraw, TheRatioTablePicksTheGroup) {
    EndlessWorld world({.ratios = GetParam().ratios});
    std::set<Group> seen;
    // A group with a share of 10 in 100 is missed by 300 draws with a chance of 0.9 to the power
    // of 300, about 2 in 10^14. The seed is fixed, so the outcome is also the same on each run.
    for (int i = 0; i < 300; ++i) {
        seen.insert(GroupOf(world.spawner->BringPattern()));
    }
    EXPECT_EQ(seen, GetParam().groups);
}

// With all shares at zero, any draw above 0 lies beyond the last sum, and that falls back to
// basic. A fourth entry can be hit, but no group belongs to it, so it gives basic as well.
INSTANTIATE_TEST_SUITE_P(
    Ratios, ChunkDraw,
    testing::Values(
        RatioCase{"AllZeroGivesBasic", {0, 0, 0}, {Group::Basic}},
        RatioCase{"AllBasic", {100, 0, 0}, {Group::Basic}},
        RatioCase{"AllPotion", {0, 0, 100}, {Group::Potion}},
        // Only a draw of exactly 0 would give basic here.
        RatioCase{"AllBoss", {0, 100, 0}, {Group::Boss}},
        RatioCase{"HalfBasicHalfBoss", {50, 50, 0}, {Group::Basic, Group::Boss}},
        RatioCase{"AFourthEntryGivesBasic", {0, 0, 0, 100}, {Group::Basic}},
        RatioCase{"NoTableGivesBasic", {}, {Group::Basic}},
        RatioCase{"TheShippedTable", {80, 10, 10}, {Group::Basic, Group::Boss, Group::Potion}}),
    [](const testing::TestParamInfo<RatioCase>& caseInfo) {
        return std::string(caseInfo.param.name);
    });

struct DrawEdgeCase {
    const char* name;
    std::vector<float> ratios;
    double draw;  // the group draw, 0 to 100
    int pick;     // the chunk draw within the group
    Group group;
};

class ChunkDrawEdge : public testing::TestWithParam<DrawEdgeCase> {};

// A draw equal to a running sum takes that entry's group.
TEST_P(ChunkDrawEdge, ADrawOnARunningSumTakesThatGroup) {
    const DrawEdgeCase& c = GetParam();
    EndlessWorld world({.ratios = c.ratios});
    // BringPattern draws the group first and the chunk within it second, so the script lists them
    // in that order.
    const double draws[] = {c.draw, static_cast<double>(c.pick)};
    // Scripted after the world is built, because start-up makes draws of its own and would use the
    // values up.
    world.runtime.random().Script(draws);
    const Grid2D<int> chunk = world.spawner->BringPattern();
    // Nothing left over shows that both draws were made; a path that skipped the chunk draw would
    // leave one value.
    EXPECT_EQ(world.runtime.random().scriptedLeft(), 0u);
    const InfinityMapSpawner::Patterns& group = c.group == Group::Boss ? world.spawner->bossPatterns
                                                : c.group == Group::Potion
                                                    ? world.spawner->potionPatterns
                                                    : world.spawner->basicPatterns;
    EXPECT_EQ(chunk, group[static_cast<std::size_t>(c.pick)]->GetData(*world.parser));
}

// The table 80, 10, 10 has the running sums 80, 90 and 100. A draw of 80 is still basic, 90 is
// still boss, and 90.5 is potion. With 10, 10, 10 the last sum is 30, so a draw of 50 matches no
// entry and gives basic.
INSTANTIATE_TEST_SUITE_P(
    SumEdges, ChunkDrawEdge,
    testing::Values(DrawEdgeCase{"ZeroOnAZeroBasicShareIsBasic", {0, 100, 0}, 0, 2, Group::Basic},
                    DrawEdgeCase{"JustAboveZeroIsBoss", {0, 100, 0}, 0.001, 15, Group::Boss},
                    DrawEdgeCase{"OnTheBasicSum", {80, 10, 10}, 80, 3, Group::Basic},
                    DrawEdgeCase{"OnTheBossSum", {80, 10, 10}, 90, 12, Group::Boss},
                    DrawEdgeCase{"JustPastTheBossSum", {80, 10, 10}, 90.5, 0, Group::Potion},
                    DrawEdgeCase{"TheTopOfTheRange", {80, 10, 10}, 100, 8, Group::Potion},
                    DrawEdgeCase{"BeyondEverySum", {10, 10, 10}, 50, 1, Group::Basic},
                    DrawEdgeCase{"OnAFourthEntry", {0, 0, 0, 100}, 100, 3, Group::Basic}),
    [](const testing::TestParamInfo<DrawEdgeCase>& caseInfo) {
        return std::string(caseInfo.param.name);
    });

TEST(ChunkDraw, AnEmptyGroupFallsBackToBasicAndNoChunkAtAllToAnOpenRow) {
    // The ratios send practically every draw to the boss group, so emptying that group forces the
    // fallback.
    EndlessWorld world({.ratios = {0, 100, 0}});
    world.spawner->bossPatterns.clear();
    EXPECT_EQ(GroupOf(world.spawner->BringPattern()), Group::Basic);
    world.spawner->basicPatterns.clear();
    // The capture starts here so that it counts just the draw with no chunks left.
    engine::LogCapture log;
    const Grid2D<int> row = world.spawner->BringPattern();
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    // One open row across the full width lets the spawner carry on laying rows with nothing in
    // them.
    EXPECT_EQ(row, Grid2D<int>(1, 9, kEmpty));
}

// After the n-th metre the hero stands on row n; rows n - 5 to n + 8 hold
// objects once clearing has begun.
TEST(EndlessRows, EachMetreLaysTheRowEightBelowAndFromTheSixthClearsTheRowSixAbove) {
    EndlessWorld world;
    for (int n = 1; n <= 12; ++n) {
        world.StepDown();
        SCOPED_TRACE("metre " + std::to_string(n));
        EXPECT_EQ(world.spawner->totalSpawnIdx, n + 9);
        EXPECT_TRUE(world.RowHoldsObjects(n + 8)) << "laid";
        EXPECT_FALSE(world.RowHoldsObjects(n + 9)) << "not yet laid";
        // At metre 6 the first held row is 1, since row 0 has just gone. At metre 12 rows 7 to 20
        // hold objects, fourteen in all.
        const int firstHeld = n < 6 ? 0 : n - 5;
        EXPECT_EQ(world.spawner->topPatternIdx, firstHeld);
        EXPECT_TRUE(world.RowHoldsObjects(firstHeld));
        if (n >= 6) {
            EXPECT_FALSE(world.RowHoldsObjects(n - 6)) << "cleared";
            // A cell without an object keeps its code: the hero's start cell.
            for (int column = 0; column < 9; ++column) {
                // Clearing works through the objects, so a cell that never had one is left as it
                // was. Row 0, cleared at metre 6, has such a cell in column 4.
                const bool start = n == 6 && column == 4;
                EXPECT_EQ(EndlessWorld::Code(n - 6, column), start ? kPlayer : kEmpty) << column;
            }
        }
    }
}

TEST(EndlessRows, ClearingBeforeTheSixthMetreDoesNothing) {
    EndlessWorld world;
    // Five metres is the last count at which RemoveMap still leaves the top row alone.
    world.counter->PlusScore(5);
    world.spawner->RemoveMap();
    EXPECT_EQ(world.spawner->topPatternIdx, 0);
    EXPECT_TRUE(world.RowHoldsObjects(0));
}

TEST(EndlessRows, ClearedStoneGoesBackToItsPoolAndMonstersAreDestroyed) {
    EndlessWorld world;
    const dw::PrefabPool* stones = world.pools->FindPool("Stone");
    ASSERT_NE(stones, nullptr);
    const int inUse = stones->activeDic.size();
    engine::GameObject* monster = EndlessWorld::At(1, 1);
    ASSERT_NE(monster, nullptr);
    // Taken while the monster is alive: the reference turns empty once the object is gone, whereas
    // the raw pointer would dangle.
    const engine::Ref<engine::GameObject> monsterRef = monster->ref();
    // RemoveMap asks for at least six metres in total and clears one row per call. Six metres
    // given once are therefore enough for both calls below, which take row 0 and then row 1.
    world.counter->PlusScore(6);
    // Row 0 is stone around the hero's cell, row 1 stone and monsters.
    world.spawner->RemoveMap();
    // Nine cells less the hero's make eight stones in row 0. Row 1 adds the two at its ends,
    // columns 0 and 8, which makes ten.
    EXPECT_EQ(stones->activeDic.size(), inUse - 8);
    world.spawner->RemoveMap();
    EXPECT_EQ(stones->activeDic.size(), inUse - 10);
    // Destruction is only requested during clearing and carried out when a frame runs.
    world.runtime.RunFrames(1);
    EXPECT_FALSE(monsterRef);
}

// BossPattern13's scorpion (chunk rows 1 and 2, columns 3 to 5) laid from
// grid row 10: it covers rows 10 and 11, laying row 11 skips its cells, and
// clearing row 10 takes it whole.
TEST(EndlessRows, AUnitTwoRowsHighIsLaidOnceAndClearedWhole) {
    EndlessWorld world;
    // Replaces the chunk drawn at start-up. With the index at 0 the next SpawnMap lays this
    // chunk's first row on grid row 9, which puts chunk row 1 on grid row 10.
    world.spawner->currentPattern = dw::BossPattern13().GetData(*world.parser);
    world.spawner->currentPatternIdx = 0;
    world.spawner->SpawnMap();  // row 9
    world.spawner->SpawnMap();  // row 10: the scorpion
    engine::GameObject* scorpion = EndlessWorld::At(10, 3);
    ASSERT_NE(scorpion, nullptr);
    const engine::Ref<engine::GameObject> ref = scorpion->ref();
    world.spawner->SpawnMap();  // row 11: its lower half stays
    for (int row : {10, 11}) {
        for (int column = 3; column <= 5; ++column) {
            EXPECT_EQ(EndlessWorld::At(row, column), scorpion) << row << "," << column;
            EXPECT_EQ(EndlessWorld::Code(row, column), kScorpion);
        }
    }
    // Three columns by two rows. All six cells point to the same object, which is how laying row
    // 11 can tell that they are taken.
    EXPECT_EQ(scorpion->GetComponent<dw::UnitObject>()->posList().size(), 6u);
    // The anchor is the unit's top left cell: column 3 is one cell left of the middle, and row 10
    // is ten cells down.
    EXPECT_NEAR(scorpion->transform().position().x, -Matrix::oneUnitSize, 1e-4) << "at its anchor";
    EXPECT_NEAR(scorpion->transform().position().y, -10 * Matrix::oneUnitSize, 1e-4);

    // Twenty metres are more than clearing needs. The eleven calls that follow take rows 0 to 10,
    // so row 11 is never cleared itself and loses just the scorpion's cells.
    world.counter->PlusScore(20);
    for (int i = 0; i <= 10; ++i) {
        world.spawner->RemoveMap();
    }
    for (int row : {10, 11}) {
        for (int column = 3; column <= 5; ++column) {
            EXPECT_EQ(EndlessWorld::At(row, column), nullptr);
            EXPECT_EQ(EndlessWorld::Code(row, column), kEmpty);
        }
    }
    EXPECT_NE(EndlessWorld::At(11, 0), nullptr) << "the rest of row 11 stays";
    world.runtime.RunFrames(1);
    EXPECT_FALSE(ref);
}

TEST(EndlessRemoval, AKilledMonsterLeavesItsCellsEmptyAndTheRowClearsAroundIt) {
    EndlessWorld world;
    engine::GameObject* monster = EndlessWorld::At(1, 3);
    ASSERT_NE(monster, nullptr);
    const engine::Ref<engine::GameObject> ref = monster->ref();
    // A copy, so the list doesn't depend on the unit that is about to be destroyed.
    const auto cells = monster->GetComponent<dw::UnitObject>()->posList();
    world.spawner->DestoryUnit(cells, *monster);
    EXPECT_EQ(EndlessWorld::At(1, 3), nullptr);
    EXPECT_EQ(EndlessWorld::Code(1, 3), kEmpty);
    world.runtime.RunFrames(1);
    EXPECT_FALSE(ref);

    // Six metres allow clearing, and the two calls take rows 0 and 1. Row 1 now has a gap at
    // column 3, which clearing must pass over.
    world.counter->PlusScore(6);
    world.spawner->RemoveMap();
    world.spawner->RemoveMap();
    EXPECT_FALSE(world.RowHoldsObjects(1));
}

TEST(EndlessRemoval, BrokenSoilGoesBackToItsPool) {
    EndlessWorld world;
    // A basic chunk's soil: BasicPattern2 has one in its first row.
    world.spawner->currentPattern = world.spawner->basicPatterns[1]->GetData(*world.parser);
    world.spawner->currentPatternIdx = 0;
    world.spawner->SpawnMap();
    engine::GameObject* soil = EndlessWorld::At(9, 7);
    ASSERT_NE(soil, nullptr);
    ASSERT_EQ(EndlessWorld::Code(9, 7), kSoil);
    const dw::PrefabPool* pool = world.pools->FindPool("Soil");
    ASSERT_NE(pool, nullptr);
    const int available = pool->inactiveDic.size();
    // RemoveUnit hands a pooled object back, whereas DestoryUnit, used above for the monster, ends
    // the object. Both empty the cells.
    world.spawner->RemoveUnit(soil->GetComponent<dw::UnitObject>()->posList(), *soil);
    EXPECT_EQ(EndlessWorld::At(9, 7), nullptr);
    EXPECT_EQ(EndlessWorld::Code(9, 7), kEmpty);
    EXPECT_FALSE(soil->activeSelf());
    EXPECT_EQ(pool->inactiveDic.size(), available + 1);
    world.runtime.RunFrames(1);
    // The pointer may still be used after the frame because a pooled object is switched off, not
    // destroyed.
    EXPECT_FALSE(soil->destroyRequested());
}

TEST(EndlessRemoval, CellsOffTheGridAreIgnored) {
    EndlessWorld world;
    engine::GameObject* monster = EndlessWorld::At(2, 2);
    ASSERT_NE(monster, nullptr);
    // Column first: just the first entry is on the grid. The others are one column past the right
    // edge, one before the left edge, and four rows above the top.
    const std::vector<dw::Position> cells = {{2, 2}, {9, 2}, {-1, 2}, {2, -4}};
    world.spawner->DestoryUnit(cells, *monster);
    EXPECT_EQ(EndlessWorld::Code(2, 2), kEmpty);
    // ChangeUnit writes the code of the cells and leaves the objects alone, so the cell reads as
    // stone while holding none.
    world.spawner->ChangeUnit(cells, kStone);
    EXPECT_EQ(EndlessWorld::Code(2, 2), kStone);
    EXPECT_EQ(EndlessWorld::At(2, 2), nullptr) << "a code change places nothing";
}

// Counts the set-ups of the copies it sits on.
class SetUpProbe : public engine::Component {
public:
    // Shared by all copies and never reset, so a test compares it with a value read beforehand.
    // The start chunk may already have added to it.
    inline static int setUps = 0;
    void Awake() override { ++setUps; }
};

// The frames between two steps make the next row's monsters ahead; they
// stay inactive, with no set-up run, until the step lays their row.
TEST(EndlessRows, MonstersMadeAheadAreSetUpOnlyWhenTheirRowIsLaid) {
    // With all the weight on basic and a single basic chunk left, the chunk after the start chunk
    // is certain whatever the seed.
    EndlessWorld world({.ratios = {100, 0, 0}, .tweak = [](InfinityMapSpawner& spawner) {
                            spawner.unitPrefab[kMummy].build = [](engine::GameObject& object) {
                                object.tag = "Monster";
                                object.AddComponent<dw::InertUnitObject>();
                                object.AddComponent<SetUpProbe>();
                            };
                            // Rows 9 to 12 all mummies but for one soil block.
                            auto basic = std::move(spawner.basicPatterns[1]);
                            // The chunk is moved out first, because clearing the list would
                            // destroy it along with the others.
                            spawner.basicPatterns.clear();
                            spawner.basicPatterns.push_back(std::move(basic));
                        }});
    world.runtime.RunFrames(10);
    // The copies made ahead are told by being inactive and carrying the probe. Their addresses are
    // kept so that the laid mummies can be matched with them.
    std::set<const engine::GameObject*> ahead;
    for (engine::GameObject* object : world.runtime.AllObjects()) {
        if (!object->activeSelf() && object->GetComponent<SetUpProbe>() != nullptr) {
            ahead.insert(object);
        }
    }
    EXPECT_EQ(ahead.size(), 6u) << "row 9 holds six mummies";
    // Read after the copies exist but before their row is laid. The step must add exactly six,
    // which shows that none was set up early and none twice.
    const int before = SetUpProbe::setUps;
    world.StepDown();
    EXPECT_EQ(SetUpProbe::setUps, before + 6);
    for (int column = 1; column <= 6; ++column) {
        engine::GameObject* mummy = EndlessWorld::At(9, column);
        ASSERT_NE(mummy, nullptr);
        // The step has to use the waiting copies; new ones would pass the other checks but not
        // this.
        EXPECT_TRUE(ahead.contains(mummy)) << column;
        EXPECT_TRUE(mummy->activeSelf());
        EXPECT_FLOAT_EQ(mummy->transform().position().y, -9 * Matrix::oneUnitSize);
    }
    // Without the frames in between the step makes its own.
    world.StepDown();
    // No frame ran since the last step, so row 10 had no time to be prepared and its mummies are
    // made on the spot.
    EXPECT_NE(EndlessWorld::At(10, 1), nullptr);
    EXPECT_TRUE(EndlessWorld::At(10, 1)->activeSelf());
}

struct MendCase {
    const char* name;
    std::function<void(InfinityMapSpawner&)> tweak;
    // Expected code of row 1's cells 1 to 7 (mummies in FirstPattern1) and
    // of the soil block at column 7 of row 9.
    int monsterCode;
    int soilCode;
};

// The parameter names a kind that the spawner can't produce and the codes that the cells should
// end up with. A cell whose object can't be made must read as empty, so that code grid and object
// grid agree.
class ChunkCodeWithoutObject : public testing::TestWithParam<MendCase> {};

// The start chunk is FirstPattern1 (mummies), then BasicPattern2, which has
// one soil block in its first row.
TEST_P(ChunkCodeWithoutObject, LeavesTheCellEmptyAndLogsOnce) {
    // Captured before the world is built, because row 1 is laid during start-up and a missing
    // mummy template is logged then.
    engine::LogCapture log;
    EndlessWorld world({.ratios = {100, 0, 0}, .tweak = [this](InfinityMapSpawner& spawner) {
                            GetParam().tweak(spawner);
                            // Keeping just the first entry makes the start chunk certain, so row 1
                            // is known to hold mummies.
                            spawner.firstPatterns.resize(1);
                            auto basic = std::move(spawner.basicPatterns[1]);
                            spawner.basicPatterns.clear();
                            spawner.basicPatterns.push_back(std::move(basic));
                        }});
    for (int column = 1; column <= 7; ++column) {
        EXPECT_EQ(EndlessWorld::Code(1, column), GetParam().monsterCode) << column;
        EXPECT_EQ(EndlessWorld::At(1, column) != nullptr, GetParam().monsterCode == kMummy);
    }
    world.StepDown();  // row 9: soil at column 7
    EXPECT_EQ(EndlessWorld::Code(9, 7), GetParam().soilCode);
    EXPECT_EQ(EndlessWorld::At(9, 7) != nullptr, GetParam().soilCode == kSoil);
    // Lays another row with mummies, which must not bring a second message for the same kind.
    world.StepDown();
    // One message per faulty kind, not per cell: without a mummy template seven cells of row 1
    // fail, then more in rows 9 and 10, and the count is still 1.
    EXPECT_EQ(log.Count(engine::LogLevel::Error),
              (GetParam().monsterCode == kEmpty ? 1 : 0) + (GetParam().soilCode == kEmpty ? 1 : 0));
    // Stone still comes from its pool.
    EXPECT_EQ(EndlessWorld::Code(9, 0), kStone);
    EXPECT_NE(EndlessWorld::At(9, 0), nullptr);
}

// An emptied template leaves the mummy nothing to build from, and a count of 0 leaves soil without
// a pool. Each case breaks one kind, so the other kind's code must come through unchanged.
INSTANTIATE_TEST_SUITE_P(
    Mends, ChunkCodeWithoutObject,
    testing::Values(MendCase{"MonsterWithoutTemplate",
                             [](InfinityMapSpawner& s) { s.unitPrefab[kMummy] = {}; }, kEmpty,
                             kSoil},
                    MendCase{"SoilWithoutPool",
                             [](InfinityMapSpawner& s) { s.unitCount[kSoil] = 0; }, kMummy,
                             kEmpty}),
    [](const testing::TestParamInfo<MendCase>& caseInfo) {
        return std::string(caseInfo.param.name);
    });

TEST(ChunkCodeWithoutObject, AnEmptyPoolLeavesTheCellEmpty) {
    EndlessWorld world({.ratios = {100, 0, 0}, .tweak = [](InfinityMapSpawner& spawner) {
                            // The pool holds a single soil block, while the row laid below asks
                            // for two.
                            spawner.unitCount[kSoil] = 1;
                        }});
    const Grid2D<int> twoSoils =
        dw::InfinityChunks::MakePotionPatterns()[0]->GetData(*world.parser);
    world.spawner->currentPattern = twoSoils;  // soil at columns 1 and 7
    world.spawner->currentPatternIdx = 0;
    engine::LogCapture log;
    // Cells are filled from left to right: column 1 takes the one block, and column 7 finds the
    // pool empty.
    world.spawner->SpawnMap();
    EXPECT_EQ(EndlessWorld::Code(9, 1), kSoil);
    EXPECT_NE(EndlessWorld::At(9, 1), nullptr);
    EXPECT_EQ(EndlessWorld::Code(9, 7), kEmpty);
    EXPECT_EQ(EndlessWorld::At(9, 7), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

// A run far past the 3000 rows the grid starts with: rows keep their
// numbers, the grid extends over the storage of cleared rows, and the world
// level stays at its last value.
TEST(EndlessDeepRun, AFiveThousandMetreRunKeepsRowNumbersAndFlatStorage) {
    engine::LogCapture log;
    EndlessWorld world;
    // The storage at the start is the measure for the whole run: as the row numbers climb, it must
    // not grow.
    const int stored = Matrix::unitStateList.storedRows();
    for (int n = 1; n <= 5000; ++n) {
        world.StepDown();
        // The checks walk all objects, so they run every 250 metres. Metre 2991 lays row 2999, the
        // last of the first 3000, and metre 2992 lays row 3000, the first that needs the grid to
        // extend.
        if (n % 250 == 0 || n == 2991 || n == 2992) {
            // Lets the requested destructions happen, so that cleared monsters are no longer among
            // the objects counted below.
            world.runtime.RunFrames(1);
            SCOPED_TRACE("metre " + std::to_string(n));
            EXPECT_TRUE(world.RowHoldsObjects(n + 8));
            EXPECT_TRUE(world.RowHoldsObjects(n - 5));
            EXPECT_TRUE(Matrix::unitStateList.Contains(n + 8, 0));
            EXPECT_GE(Matrix::mapHeight(), n + 9);
            EXPECT_EQ(Matrix::unitStateList.storedRows(), stored);
            EXPECT_EQ(Matrix::unitList.storedRows(), stored);
            // Every live object stands on the rows around the hero.
            int objects = 0;
            for (engine::GameObject* object : world.runtime.AllObjects()) {
                // Monsters made ahead are inactive and belong to no row yet, so they are left out.
                if (object->activeSelf() && object->GetComponent<dw::UnitObject>() != nullptr) {
                    ++objects;
                    EXPECT_LE(object->transform().position().y,
                              -static_cast<float>(n - 6) * Matrix::oneUnitSize);
                }
            }
            // Rows n - 5 to n + 8 are fourteen rows of nine cells; the bound allows one row more.
            EXPECT_LE(objects, 15 * 9);
        }
    }
    // Nine rows from start-up plus one per metre make 5009, and the first row still held is 5000 -
    // 5.
    EXPECT_EQ(world.spawner->totalSpawnIdx, 5009);
    EXPECT_EQ(world.spawner->topPatternIdx, 4995);
    EXPECT_EQ(world.counter->GetWorldLevel(), 4);
    // The grid now reaches at least row 5008 with storage for 3000 rows, so the oldest row it can
    // hold is 2009 or later.
    EXPECT_FALSE(Matrix::unitStateList.Contains(5000 - 3000, 0)) << "long cleared, let go";
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

struct GrowCase {
    const char* name;
    int rows;            // rows asked for
    int reusableBefore;  // rows the caller has let go
    int firstRow;        // expected first row held
    int storedRows;      // expected storage
};

class GridGrowth : public testing::TestWithParam<GrowCase> {};

// A 4-row table with rows numbered by their content, grown at the bottom.
TEST_P(GridGrowth, KeepsEveryRowStillNeededUnderItsNumber) {
    // Each row holds its own number, so a row that ended up under the wrong number after growing
    // shows at once.
    Grid2D<int> grid(4, 2);
    for (int row = 0; row < 4; ++row) {
        grid[row][0] = grid[row][1] = row;
    }
    // The last argument fills the new rows. It is -1 because no original row holds that value.
    grid.GrowRows(GetParam().rows, GetParam().reusableBefore, -1);
    EXPECT_EQ(grid.rows(), GetParam().rows);
    EXPECT_EQ(grid.firstRow(), GetParam().firstRow);
    EXPECT_EQ(grid.storedRows(), GetParam().storedRows);
    // The row just before the first one held must be refused, even where its storage has been used
    // again for a new row.
    EXPECT_FALSE(grid.Contains(GetParam().firstRow - 1, 0));
    for (int row = GetParam().firstRow; row < GetParam().rows; ++row) {
        ASSERT_TRUE(grid.Contains(row, 1));
        EXPECT_EQ(grid.At(row, 1), row < 4 ? row : -1) << row;
    }
}

// Six rows with two let go leave rows 2 to 5, which fit the four stored. Five rows need room for
// one more, so just row 0 goes although three may. Nine rows with two let go leave seven, too many
// for four, so storage becomes 8. In the last case no more than the four existing rows can go,
// which leaves rows 4 to 11.
INSTANTIATE_TEST_SUITE_P(Cases, GridGrowth,
                         testing::Values(GrowCase{"ReusesLetGoRows", 6, 2, 2, 4},
                                         GrowCase{"ReusesOnlyWhatItNeeds", 5, 3, 1, 4},
                                         GrowCase{"GrowsWhenNothingIsLetGo", 6, 0, 0, 8},
                                         GrowCase{"GrowsPastWhatIsLetGo", 9, 2, 2, 8},
                                         GrowCase{"CannotLetGoRowsNotYetMade", 12, 50, 4, 8}),
                         [](const testing::TestParamInfo<GrowCase>& caseInfo) {
                             return std::string(caseInfo.param.name);
                         });

TEST(GridGrowth, ATableThatNeverGrewKeepsReadingOrder) {
    Grid2D<int> grid(3, 2, 7);
    grid[2][1] = 9;
    EXPECT_EQ(grid.firstRow(), 0);
    // The last cell in storage is the bottom right one, as long as no growth has moved the rows
    // around.
    EXPECT_EQ(grid.cells().back(), 9);
    Grid2D<int> grown(3, 2, 7);
    // The table already has three rows, so nothing has to grow. The three rows offered for reuse
    // must stay, or the comparison would fail on the first row or the order.
    grown.GrowRows(3, 3);
    grown[2][1] = 9;
    EXPECT_EQ(grown, grid);
}

}  // namespace
