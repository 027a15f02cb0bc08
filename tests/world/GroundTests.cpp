/*
 * Sets up single soil, ore, stone and column cells of a staged run and checks what a hit does to
 * them, to the hero and to the save. A test first writes the levels it needs, then enters a stage,
 * activates one idle cell on scripted random draws, and after that hits it. The draws decide what
 * a cell hides, so their number and order must match what the set-up consumes. The wallet is
 * static, so gains are compared as differences.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/PlayerPrefs.h"
#include "game/world/ColumnObject.h"
#include "game/world/MapSaver.h"
#include "game/world/OreObject.h"
#include "game/world/SoilObject.h"
#include "game/world/StoneObject.h"
#include "tests/world/StagedWorld.h"

namespace {

using dw::GameTag;
using dw::Matrix;
using dw::SoilObject;
using dw::testing::StagedWorld;
using Type = SoilObject::Type;

constexpr int kSoilEmpty = static_cast<int>(GameTag::UnitType::SoilEmpty);

// The first cell of a code in a row band of the map being played whose
// object has not been activated yet, so its set-up runs when the test says.
dw::Position FindIdle(int code, int fromRow, int toRow) {
    // Rows are scanned downwards and both bounds are included. The cell table is indexed by row
    // first, while At and the returned Position take the column first.
    for (int row = fromRow; row <= toRow; ++row) {
        for (int column = 0; column < Matrix::mapWidth(); ++column) {
            if (Matrix::unitStateList[row][column] != code) {
                continue;
            }
            engine::GameObject* o = StagedWorld::At(column, row);
            // An active object has already run its set-up, and At may yield null, so both kinds of
            // cell are passed over.
            if (o != nullptr && !o->activeSelf()) {
                return {column, row};
            }
        }
    }
    // This records a failure without stopping the test, so a marker is still returned; Activate
    // recognizes it by the negative column.
    ADD_FAILURE() << "no idle cell of code " << code << " in rows " << fromRow << "-" << toRow;
    return {-1, -1};
}

// A staged run of one built-in stage with the wallet and the hero's health,
// where single ground cells are set up on scripted draws.
class Ground : public testing::Test {
protected:
    // A hero of the top health level, so no dig cost of any stage kills him.
    Ground() { dw::PlayerStat::SetHpLv(100); }
    // Follows the levels and relics a test sets and comes before Activate, which searches the map
    // of the entered stage.
    void Enter(int stage) { world.Enter(stage, stage, true); }

    // Finds an idle cell, scripts the draws, spawns the cell's unit and checks that the set-up
    // used the draws up. Returns null when there is no such cell, so callers assert on the result
    // before using it. T has to match the code.
    template <class T>
    T* Activate(int code, int fromRow, int toRow, std::vector<double> draws) {
        const dw::Position cell = FindIdle(code, fromRow, toRow);
        if (cell.xIdx < 0) {
            return nullptr;
        }
        world.runtime.random().ClearScript();
        world.runtime.random().Script(draws);
        world.spawner().SpawnUnit(cell.xIdx, cell.yIdx);
        // A leftover draw means the set-up asked for fewer values than the test assumed, so the
        // cell may not be the intended one.
        EXPECT_EQ(world.runtime.random().scriptedLeft(), 0u) << "draws of the set-up";
        world.runtime.random().ClearScript();
        return StagedWorld::UnitAt<T>(cell.xIdx, cell.yIdx);
    }
    SoilObject* Soil(int fromRow, int toRow, std::vector<double> draws) {
        return Activate<SoilObject>(static_cast<int>(GameTag::UnitType::Soil), fromRow, toRow,
                                    std::move(draws));
    }
    float Health() const { return world.health->currentHp; }
    static int Gold() { return dw::Inventory::totalMoney[0]; }
    static int Diamonds() { return dw::Inventory::totalMoney[1]; }
    static int Jewels(GameTag::Jewerly kind) {
        return dw::Inventory::totalJewerly[static_cast<std::size_t>(kind)];
    }

    StagedWorld world;
};

// One row range of a stage with the values expected there. The band starts again at 1 in each
// stage, while the difficulty runs on through the maps: stage 5, band 4 has difficulty 17, so 13
// steps come before that map. Health follows the band, 1800 x 1.3 ^ 3 = 3954.6, and the dig cost
// follows the difficulty, 3 x 1.6 ^ 16, about 5534.
struct BandCase {
    int stage;
    int fromRow;
    int toRow;
    int band;
    int difficulty;
    float hp;
    float digCost;
};

class SoilByBand : public Ground, public testing::WithParamInterface<BandCase> {};

TEST_P(SoilByBand, HealthAndDigCostGrowWithBandAndDifficulty) {
    const BandCase& c = GetParam();
    Enter(c.stage);
    // Nothing hidden (r = 0), the first of the two soil looks.
    SoilObject* soil = Soil(c.fromRow, c.toRow, {0.0, 0});
    ASSERT_NE(soil, nullptr);
    EXPECT_EQ(soil->originDifficulty, c.band);
    EXPECT_EQ(soil->difficulty, c.difficulty);
    EXPECT_NEAR(soil->fullHp, c.hp, c.hp * 1e-5);
    EXPECT_FLOAT_EQ(soil->hp, soil->fullHp);
    EXPECT_NEAR(soil->counterDamage, c.digCost, c.digCost * 1e-5);
    EXPECT_EQ(soil->sr->color(), soil->colors[static_cast<std::size_t>(c.band - 1)]);

    const float before = Health();
    // A quarter of the health does not break the soil, so the call returns false, yet the hero
    // pays the full dig cost.
    EXPECT_FALSE(soil->DoHit(soil->fullHp / 4, false, false, false));
    EXPECT_NEAR(Health(), std::max(0.0f, before - c.digCost), 1e-3) << "one dig, one cost";
}

// soilDefaultHps and unitHpWeights per stage are the game's tuning values
// (5, 8, 40, 180, 600, 1800 and 1, 1.4, 1.35, 1.3, 1.3, 1.3); the dig cost
// is 3 x 1.6 ^ (difficulty - 1) with difficulty counted across the maps.
INSTANTIATE_TEST_SUITE_P(
    Stages, SoilByBand,
    testing::Values(BandCase{1, 10, 20, 1, 1, 8, 3}, BandCase{1, 21, 39, 2, 2, 8 * 1.4f, 4.8f},
                    BandCase{2, 26, 50, 2, 4, 40 * 1.35f, 3 * std::pow(1.6f, 3.0f)},
                    BandCase{2, 51, 69, 3, 5, 40 * 1.35f * 1.35f, 3 * std::pow(1.6f, 4.0f)},
                    BandCase{3, 76, 99, 4, 9, 180 * std::pow(1.3f, 3.0f), 3 * std::pow(1.6f, 8.0f)},
                    BandCase{5, 76, 99, 4, 17, 1800 * std::pow(1.3f, 3.0f),
                             3 * std::pow(1.6f, 16.0f)}));

struct RewardCase {
    const char* name;
    double r;
    bool potionsBought;
    Type type;
};

class SoilReward : public Ground, public testing::WithParamInterface<RewardCase> {};

// A reward is taken when r is at or below its running sum: 55 is still nothing, 55.01 is gold, 80
// is big gold since 75 < 80 <= 80, and 99 is a red potion. Above 99 the gold key takes the rest. A
// potion not yet bought turns into nothing, not into the next reward in line.
TEST_P(SoilReward, TheRollWalksTheRatiosAndTheLastTakesTheRest) {
    const RewardCase& c = GetParam();
    if (c.potionsBought) {
        dw::PlayerStat::SetRedPotionLv(1);
        dw::PlayerStat::SetMatchlessLv(1);
    }
    Enter(1);
    // r, then the jewel roll or the overlay's pick, then the soil's look.
    std::vector<double> draws{c.r};
    // The number of draws depends on the reward: {55, 0} for nothing, {80.5, 0.0, 0} for jewels,
    // {94, 0, 0} for diamonds. A refused potion counts as nothing and takes no overlay draw, so 95
    // without the purchase gives {95, 0}.
    if (c.type == Type::WithJewelry) {
        draws.push_back(0.0);
    } else if (c.type != Type::WithNone) {
        draws.push_back(0);
    }
    draws.push_back(0);
    SoilObject* soil = Soil(1, 20, draws);
    ASSERT_NE(soil, nullptr);
    EXPECT_EQ(soil->type, c.type);
    EXPECT_EQ(soil->subSr->sprite().empty(), c.type == Type::WithNone);
}

// The game's ratios 55, 20, 5, 12, 2, 2, 3 (1) give the running sums 55, 75,
// 80, 92, 94, 96 and 99.
INSTANTIATE_TEST_SUITE_P(
    Ratios, SoilReward,
    testing::Values(RewardCase{"NoneAtTheFirstSum", 55, true, Type::WithNone},
                    RewardCase{"GoldJustAbove", 55.01, true, Type::WithGold},
                    RewardCase{"BigGold", 80, true, Type::WithBigGold},
                    RewardCase{"Jewels", 80.5, true, Type::WithJewelry},
                    RewardCase{"Diamonds", 94, true, Type::WithDiamond},
                    RewardCase{"BluePotion", 95, true, Type::WithBluePotion},
                    RewardCase{"RedPotion", 99, true, Type::WithRedPotion},
                    RewardCase{"GoldKeyIsTheRest", 99.5, true, Type::WithGoldKey},
                    RewardCase{"GoldKeyAtTheTop", 100, true, Type::WithGoldKey},
                    RewardCase{"NoBluePotionBeforeItIsBought", 95, false, Type::WithNone},
                    RewardCase{"NoRedPotionBeforeItIsBought", 99, false, Type::WithNone}),
    [](const testing::TestParamInfo<RewardCase>& caseInfo) {
        return std::string(caseInfo.param.name);
    });

// The draw 85 selects jewels and the 0.0 after it is the jewel roll. A plain at-or-below
// comparison would hand 0.0 to a leading jewel whose share is zero, so the first jewel with a real
// share is expected: emerald in band 1, sapphire in band 3.
TEST_F(Ground, AZeroJewelShareIsNeverDrawnEvenAtZero) {
    // Stage 3, band 1 has no rubies; band 3 neither rubies nor emeralds.
    Enter(3);
    SoilObject* first = Soil(1, 25, {85, 0.0, 0});
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->jewerlyType, GameTag::Jewerly::Emerald);
    EXPECT_EQ(first->subSr->sprite(), "Emerald");
    SoilObject* third = Soil(51, 75, {85, 0.0, 0});
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->jewerlyType, GameTag::Jewerly::Sapphire);
}

struct PayoutCase {
    const char* name;
    int stage;
    int fromRow;
    int toRow;
    double r;
    std::vector<double> breakDraws;  // the payout's draws, then the dug look
    bool goldRelic;
    int gold;
    int diamonds;
    int opals;
    int keys;
};

class SoilPayout : public Ground, public testing::WithParamInterface<PayoutCase> {};

TEST_P(SoilPayout, BreakingPaysAndLeavesDugGround) {
    const PayoutCase& c = GetParam();
    if (c.goldRelic) {
        // GoldEarning (relic 4) at level 1: 5 per cent more gold.
        engine::PlayerPrefs::SetInt("Relic_Level4", 1);
    }
    Enter(c.stage);
    std::vector<double> draws{c.r};
    // Repeats the reward bounds to supply the right set-up draws: 10 gives {10, 0}, 60 gives {60,
    // 0, 0} and 85 gives {85, 99, 0}, which ends on opal in the deepest band.
    if (c.r > 80 && c.r <= 92) {
        draws.push_back(99.0);  // the last jewel of the band
    } else if (c.r > 55) {
        draws.push_back(0);
    }
    draws.push_back(0);
    SoilObject* soil = Soil(c.fromRow, c.toRow, draws);
    ASSERT_NE(soil, nullptr);
    const int gold = Gold();
    const int diamonds = Diamonds();
    const int opals = Jewels(GameTag::Jewerly::Opal);
    const int keys = dw::Inventory::totalGoldKey;
    const float health = Health();

    // Has to come after Soil, because Activate empties the script before it returns.
    world.runtime.random().Script(c.breakDraws);
    // An instant kill breaks the soil at once and still costs one dig.
    EXPECT_TRUE(soil->DoHit(1, false, false, true));
    EXPECT_NEAR(Health(), std::max(0.0f, health - soil->counterDamage), 1e-2);
    EXPECT_EQ(Gold() - gold, c.gold);
    EXPECT_EQ(Diamonds() - diamonds, c.diamonds);
    EXPECT_EQ(Jewels(GameTag::Jewerly::Opal) - opals, c.opals);
    EXPECT_EQ(dw::Inventory::totalGoldKey - keys, c.keys);

    const dw::Position cell = soil->posList().front();
    // The new code is expected both in the live map and in the saved cell, so the two cannot drift
    // apart. Both are addressed by row before column.
    EXPECT_EQ(Matrix::unitStateList[cell.yIdx][cell.xIdx], kSoilEmpty);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(dw::MapSaver::CellKey(c.stage, cell.yIdx, cell.xIdx)),
              kSoilEmpty);
    EXPECT_EQ(StagedWorld::At(cell.xIdx, cell.yIdx), &soil->gameObject()) << "stays as dug ground";
    EXPECT_EQ(soil->sr->sprite(), "SoilEmpty");
    // Whole soil uses the colour at band - 1 and dug soil the next one, at band, so band 4 needs a
    // fifth entry.
    EXPECT_EQ(soil->sr->color(), soil->colors[static_cast<std::size_t>(soil->originDifficulty)]);
    EXPECT_TRUE(soil->subSr->sprite().empty());
    EXPECT_FALSE(soil->cd->enabled());
}

// Gold pays 10 x difficulty and big gold 50 x difficulty: 10 x 2 = 20, 10 x 17 = 170, 50 x 17 =
// 850. With the relic, 170 x 1.05 = 178.5 is paid as 178 and 850 x 1.05 = 892.5 as 892. For jewels
// and diamonds the first break draw is the amount itself.
INSTANTIATE_TEST_SUITE_P(
    Rewards, SoilPayout,
    testing::Values(PayoutCase{"Nothing", 1, 1, 20, 10, {0}, false, 0, 0, 0, 0},
                    PayoutCase{"GoldTimesDifficulty", 1, 21, 39, 60, {0}, false, 20, 0, 0, 0},
                    // The deepest band of the last map: difficulty 17.
                    PayoutCase{"GoldDeepest", 5, 76, 99, 60, {0}, false, 170, 0, 0, 0},
                    PayoutCase{"BigGoldDeepest", 5, 76, 99, 78, {0}, false, 850, 0, 0, 0},
                    PayoutCase{"GoldWithTheRelic", 5, 76, 99, 60, {0}, true, 178, 0, 0, 0},
                    PayoutCase{"BigGoldWithTheRelic", 5, 76, 99, 78, {0}, true, 892, 0, 0, 0},
                    PayoutCase{"OneToFiveJewels", 5, 76, 99, 85, {5, 0}, false, 0, 0, 5, 0},
                    PayoutCase{"OneToThreeDiamonds", 1, 1, 20, 93, {3, 0}, false, 0, 3, 0, 0},
                    PayoutCase{"OneGoldKey", 1, 1, 20, 100, {0}, false, 0, 0, 0, 1}),
    [](const testing::TestParamInfo<PayoutCase>& caseInfo) {
        return std::string(caseInfo.param.name);
    });

TEST_F(Ground, ARedPotionHealsWhatTheLevelGives) {
    dw::PlayerStat::SetRedPotionLv(12);
    Enter(1);
    // Losing 300 must leave the hero alive, and healing 95 must stay short of full health so that
    // the clamp does not hide the amount: 300 + 3 - 95 leaves him at least 208 below full.
    ASSERT_GT(world.health->fullHp(), 400);
    SoilObject* soil = Soil(1, 20, {99, 0, 0});
    ASSERT_NE(soil, nullptr);
    ASSERT_EQ(soil->type, Type::WithRedPotion);
    // 5 + 5 x 12 x 1.5 ^ (12 / 10), the exponent cut to 1.
    EXPECT_FLOAT_EQ(soil->redPotionHp, 95);
    world.health->MinusHp(300, false);
    const float hurt = Health();
    world.runtime.random().Script(std::vector<double>{0});
    EXPECT_TRUE(soil->DoHit(soil->fullHp, false, false, false));
    EXPECT_NEAR(Health(), std::min(world.health->fullHp(), hurt - soil->counterDamage + 95), 1e-3);
}

TEST_F(Ground, SoilKeepsItsStateWhenTheWindowLeavesAndReturns) {
    Enter(1);
    SoilObject* soil = Soil(1, 20, {60, 0, 0});
    ASSERT_NE(soil, nullptr);
    soil->DoHit(1, false, false, false);
    const float hp = soil->hp;
    // Switching the object off and on stands for the window moving away and back. The return must
    // not run the set-up again, or the health would be refilled and the reward drawn anew.
    soil->gameObject().SetActive(false);
    soil->gameObject().SetActive(true);
    EXPECT_FLOAT_EQ(soil->hp, hp);
    EXPECT_EQ(soil->type, Type::WithGold);
}

class Ore : public Ground {
protected:
    // Enters the stage itself, so the ore tests do not call Enter. r is the one draw of the
    // set-up: 9.99 gives a full vein and 10 an empty one.
    dw::OreObject* Vein(int stage, int fromRow, int toRow, double r) {
        Enter(stage);
        return Activate<dw::OreObject>(static_cast<int>(GameTag::UnitType::OpalOre), fromRow, toRow,
                                       {r});
    }
};

// Unlike soil, ore is priced by the band within its stage: 3 x 1.6 ^ 3 = 12.288 here, where soil
// in the same rows costs about 5534.
TEST_F(Ore, AFullVeinCostsPerHitAndPaysItsJewelsOnce) {
    // Stage 5, band 4: health 3 x 2 ^ 3 and a dig cost of 3 x 1.6 ^ 3.
    dw::OreObject* vein = Vein(5, 76, 99, 9.99);
    ASSERT_NE(vein, nullptr);
    EXPECT_FALSE(vein->isDead);
    EXPECT_FLOAT_EQ(vein->fullHp, 24);
    EXPECT_NEAR(vein->counterDamage, 12.288f, 1e-3);
    EXPECT_EQ(vein->subSr->sprite(), "Opal");

    float health = Health();
    const int opals = Jewels(GameTag::Jewerly::Opal);
    // An instant kill counts as a plain hit on ore.
    EXPECT_FALSE(vein->DoHit(4, false, false, true));
    EXPECT_FLOAT_EQ(vein->hp, 20);
    EXPECT_NEAR(Health(), health - 12.288f, 1e-3);

    health = Health();
    world.runtime.random().Script(std::vector<double>{9});
    // For soil, true means that the hit broke it; ore returns false even on the breaking hit. The
    // scripted 9 is the number of opals paid.
    EXPECT_FALSE(vein->DoHit(100, false, false, false)) << "the hero never moves into ore";
    EXPECT_NEAR(Health(), health - 12.288f, 1e-3) << "the breaking hit still costs";
    EXPECT_EQ(Jewels(GameTag::Jewerly::Opal) - opals, 9);
    EXPECT_TRUE(vein->isDead);
    EXPECT_TRUE(vein->subSr->sprite().empty());

    health = Health();
    EXPECT_FALSE(vein->DoHit(100, false, false, false));
    EXPECT_FLOAT_EQ(Health(), health) << "a mined-out vein costs nothing more";
    EXPECT_EQ(Jewels(GameTag::Jewerly::Opal) - opals, 9);
    // The cell keeps its ore code after the vein is mined out, where broken soil would become
    // SoilEmpty.
    const dw::Position cell = vein->posList().front();
    EXPECT_EQ(Matrix::unitStateList[cell.yIdx][cell.xIdx],
              static_cast<int>(GameTag::UnitType::OpalOre));
}

// An empty vein starts in the same dead state in which a mined-out one ends, so even an instant
// kill is ignored.
TEST_F(Ore, AnEmptyVeinShowsNothingAndCostsNothing) {
    dw::OreObject* vein = Vein(5, 76, 99, 10);
    ASSERT_NE(vein, nullptr);
    EXPECT_TRUE(vein->isDead);
    EXPECT_FLOAT_EQ(vein->hp, -1);
    EXPECT_TRUE(vein->subSr->sprite().empty());
    const float health = Health();
    EXPECT_FALSE(vein->DoHit(100, true, false, true));
    EXPECT_FLOAT_EQ(Health(), health);
}

TEST_F(Ground, StoneAndColumnsTakeNoHit) {
    Enter(3);
    const float health = Health();
    auto* stone = Activate<dw::StoneObject>(static_cast<int>(GameTag::UnitType::Stone), 10, 99, {});
    auto* column =
        Activate<dw::ColumnObject>(static_cast<int>(GameTag::UnitType::Column), 10, 99, {});
    ASSERT_NE(stone, nullptr);
    ASSERT_NE(column, nullptr);
    // Both are cast to the base class because the braced list needs one common type.
    for (dw::UnitObject* block :
         {static_cast<dw::UnitObject*>(stone), static_cast<dw::UnitObject*>(column)}) {
        EXPECT_FLOAT_EQ(block->hp, -1);
        EXPECT_FALSE(block->DoHit(1e9f, true, false, true));
        EXPECT_EQ(block->gameObject().tag, "NoBreak");
    }
    EXPECT_FLOAT_EQ(Health(), health);
}

}  // namespace
