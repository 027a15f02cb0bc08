/*
 * Checks the jewel and gold prices of three upgrade tables in two independent ways: literal
 * answers for chosen levels, and a walk over the levels that works out each price from the bands.
 * Both build their table through Make and use it through the PriceData base. Separate tests cover
 * the returned array, the int limits and the component that logs prices.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"

#include <array>
#include <memory>
#include <string>

#include "game/progression/OtherStatPriceData.h"
#include "game/progression/PlayerAttackPriceData.h"
#include "game/progression/PlayerHpPriceData.h"
#include "game/progression/PriceData.h"
#include "game/progression/priceTest.h"

namespace {

using Prices = dw::PriceData::JewerlyPrices;

enum class Table { Attack, Health, Other };

std::unique_ptr<dw::PriceData> Make(Table table) {
    switch (table) {
        case Table::Attack:
            return std::make_unique<dw::PlayerAttackPriceData>();
        case Table::Health:
            return std::make_unique<dw::PlayerHpPriceData>();
        case Table::Other:
            return std::make_unique<dw::OtherStatPriceData>();
    }
    // Reached only by a value outside the enum. The switch has no default, so a compiler that
    // checks enum switches can point out a newly added Table.
    return nullptr;
}

struct PriceRow {
    Table table;
    int lv;
    Prices jewels;
    int gold;
};

class PriceRows : public testing::TestWithParam<PriceRow> {};

TEST_P(PriceRows, AnswerTheJewelsAndTheGoldOfTheNextLevel) {
    const PriceRow& row = GetParam();
    const auto table = Make(row.table);
    EXPECT_EQ(table->GetJewerlyPrices(row.lv), row.jewels);
    EXPECT_EQ(table->GetGoldPrice(row.lv), row.gold);
}

// At Attack 99 the fourth jewel is in a band begun at 81, giving 30 + 18 * 3 = 84, and the fifth
// in one begun at 91, giving 30 + 8 * 3 = 54. Other at level 0 does not follow the bands or the
// gold step, so it is pinned here; the walk below starts at 1.
INSTANTIATE_TEST_SUITE_P(Tables, PriceRows,
                         testing::Values(PriceRow{Table::Attack, 1, {1, 0, 0, 0, 0}, 100},
                                         PriceRow{Table::Attack, 5, {5, 0, 0, 0, 0}, 500},
                                         PriceRow{Table::Attack, 11, {11, 1, 0, 0, 0}, 1100},
                                         PriceRow{Table::Attack, 15, {15, 5, 0, 0, 0}, 1500},
                                         PriceRow{Table::Attack, 20, {20, 10, 0, 0, 0}, 2000},
                                         PriceRow{Table::Attack, 21, {0, 11, 1, 0, 0}, 2100},
                                         PriceRow{Table::Attack, 50, {0, 0, 0, 20, 10}, 5000},
                                         PriceRow{Table::Attack, 51, {30, 0, 0, 0, 11}, 5100},
                                         PriceRow{Table::Attack, 61, {60, 30, 0, 0, 0}, 6100},
                                         PriceRow{Table::Attack, 99, {0, 0, 0, 84, 54}, 9900},
                                         PriceRow{Table::Attack, 111, {0, 0, 0, 0, 0}, 11100},
                                         PriceRow{Table::Health, 1, {1, 0, 0, 0, 0}, 100},
                                         PriceRow{Table::Health, 51, {60, 0, 0, 0, 11}, 5100},
                                         PriceRow{Table::Health, 61, {90, 60, 0, 0, 0}, 6100},
                                         PriceRow{Table::Health, 111, {0, 0, 0, 0, 0}, 11100},
                                         PriceRow{Table::Other, 0, {10, 10, 0, 0, 0}, 3000},
                                         PriceRow{Table::Other, 1, {3, 0, 0, 0, 0}, 500},
                                         PriceRow{Table::Other, 6, {18, 3, 0, 0, 0}, 3000},
                                         PriceRow{Table::Other, 10, {30, 15, 0, 0, 0}, 5000},
                                         PriceRow{Table::Other, 11, {0, 18, 3, 0, 0}, 5500},
                                         PriceRow{Table::Other, 26, {30, 0, 0, 0, 18}, 13000},
                                         PriceRow{Table::Other, 51, {100, 0, 0, 0, 55}, 25500},
                                         PriceRow{Table::Other, 54, {115, 0, 0, 0, 70}, 27000},
                                         PriceRow{Table::Other, 81, {0, 0, 0, 0, 0}, 40500}));

// Every level the shop can ask about: one or two kinds, each price the
// start of its band plus the steps taken inside it (worked out here from
// the band tables themselves), and the gold growing by one step a level.
struct Walk {
    Table table;
    int last;  // the last level inside a band
    int width;
    // One row per jewel kind, one column per band. The column also picks the entry in startPrice
    // and rising.
    std::array<std::array<int, 3>, 5> starts;  // 0: no such band
    std::array<int, 3> startPrice;
    std::array<int, 3> rising;
    int gold;
};

class EveryLevel : public testing::TestWithParam<Walk> {};

TEST_P(EveryLevel, AsksForOneOrTwoKindsAtTheBandPrice) {
    const Walk& w = GetParam();
    const auto table = Make(w.table);
    // Goes one level past the last band to see the jewels drop to zero while the gold keeps
    // growing.
    for (int lv = 1; lv <= w.last + 1; ++lv) {
        SCOPED_TRACE("level " + std::to_string(lv));
        const Prices prices = table->GetJewerlyPrices(lv);
        int kinds = 0;
        for (std::size_t kind = 0; kind < prices.size(); ++kind) {
            int expected = 0;
            for (std::size_t band = 0; band < 3; ++band) {
                const int first = w.starts[kind][band];
                // A band covers first to first + width - 1. Without the test for 0, an absent band
                // would match the low levels and replace the right price with 0: Attack level 5
                // would expect 0 of the first jewel instead of 5.
                if (first > 0 && lv >= first && lv < first + w.width) {
                    expected = w.startPrice[band] + (lv - first) * w.rising[band];
                }
            }
            EXPECT_EQ(prices[kind], expected) << "kind " << kind;
            kinds += prices[kind] > 0 ? 1 : 0;
        }
        if (lv <= w.last) {
            EXPECT_GE(kinds, 1);
            // Neighbouring kinds start half a band width apart, so at most two bands overlap at
            // one level.
            EXPECT_LE(kinds, 2);
        } else {
            EXPECT_EQ(kinds, 0) << "beyond the last band only gold is asked";
        }
        EXPECT_EQ(table->GetGoldPrice(lv), lv * w.gold);
    }
}

// Attack and Health differ only in the second band's start price, 30 against 60. The last level is
// the final start plus the width less one: 91 + 19 = 110, and 71 + 9 = 80 for Other.
INSTANTIATE_TEST_SUITE_P(
    Tables, EveryLevel,
    testing::Values(Walk{Table::Attack,
                         110,
                         20,
                         {{{1, 51, 0}, {11, 61, 0}, {21, 71, 0}, {31, 81, 0}, {41, 91, 0}}},
                         {1, 30, 0},
                         {1, 3, 0},
                         100},
                    Walk{Table::Health,
                         110,
                         20,
                         {{{1, 51, 0}, {11, 61, 0}, {21, 71, 0}, {31, 81, 0}, {41, 91, 0}}},
                         {1, 60, 0},
                         {1, 3, 0},
                         100},
                    Walk{Table::Other,
                         80,
                         10,
                         {{{1, 26, 51}, {6, 31, 56}, {11, 36, 61}, {16, 41, 66}, {21, 46, 71}}},
                         {3, 30, 100},
                         {3, 5, 5},
                         500}));

TEST(PriceTables, EachCallAnswersANewArrayAndTheFieldsAreTheTables) {
    dw::OtherStatPriceData other;
    Prices first = other.GetJewerlyPrices(1);
    // Changes only the caller's copy; the table must still answer 3 for the same level.
    first[0] = 99;
    EXPECT_EQ(other.GetJewerlyPrices(1)[0], 3);
    EXPECT_EQ(other.availableCount(), 10);
    EXPECT_EQ(other.startGoldPrice(), 500);
    EXPECT_EQ(other.priceStartData()[4].data, (std::vector<int>{21, 46, 71}));
    dw::PlayerHpPriceData health;
    EXPECT_EQ(health.startJewerlyPrices(), (std::vector<int>{1, 60}));
    EXPECT_EQ(health.risingJewerlyPrices(), (std::vector<int>{1, 3}));
}

TEST(PriceTables, HugeLevelsStopAtTheIntLimits) {
    dw::OtherStatPriceData other;
    // The plain product would be 10,000,000 * 500 = 5,000,000,000, more than an int can hold.
    EXPECT_EQ(other.GetGoldPrice(10'000'000), 2'147'483'647);
    // Written as a subtraction because 2147483648 does not fit an int, so negating that literal
    // would give a wider type.
    EXPECT_EQ(other.GetGoldPrice(-10'000'000), -2'147'483'647 - 1);
}

TEST(PriceTables, TheDevelopersProbeLogsTheAttackJewelsOfItsLevel) {
    engine::Runtime runtime({});
    auto& probe = runtime.CreateObject("priceTest").AddComponent<dw::priceTest>();
    engine::LogCapture log;
    // Uses the lv the component starts with, whose answer matches level 1 of the attack table.
    probe.Test1();
    probe.lv = 99;
    probe.Test1();
    // Stops the test here if a line is missing, since both entries are indexed below.
    ASSERT_EQ(log.lines().size(), 2u);
    EXPECT_EQ(log.lines()[0].message, "1,0,0,0,0,");
    EXPECT_EQ(log.lines()[1].message, "0,0,0,84,54,");
    // Level 61 tells the tables apart: attack would answer 60 and 30.
    EXPECT_EQ(probe.data[1]->GetJewerlyPrices(61), (Prices{90, 60, 0, 0, 0})) << "the health table";
}

}  // namespace
