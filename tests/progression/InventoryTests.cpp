/*
 * Checks that a credit or payment reaches three places: the static totals shared by the whole app,
 * the take counted in one Inventory object, and the stored prefs. The fixture clears the statics
 * and owns a Runtime. A test puts values in the prefs first, then calls NewWallet, which is when
 * the totals are read, and only then credits, spends or asks. Checks common to the Plus operations
 * run once per row of a table.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Runtime.h"
#include "game/progression/Inventory.h"
#include "game/progression/RelicStat.h"

namespace {

using dw::GameTag;
using dw::Inventory;
using dw::RelicStat;

constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();
// The enum values double as indices into totalMoney and currentMoney.
constexpr int kGold = static_cast<int>(GameTag::Money::Gold);
constexpr int kDiamond = static_cast<int>(GameTag::Money::Diamond);

class Wallet : public testing::Test {
protected:
    Wallet() {
        // The totals are the app's; each test is a fresh app run.
        Inventory::totalMoney = {};
        Inventory::totalJewerly = {};
        Inventory::totalGoldKey = 0;
        RelicStat::ResetForNewRun();
    }

    // The wallet has read the prefs by the time this returns, so a stored value meant for it must
    // be set before the call.
    Inventory& NewWallet() { return runtime.CreateObject("Inventory").AddComponent<Inventory>(); }
    // An empty optional never equals a PrefValue, so comparing the result with a number also fails
    // when the key was not written at all.
    std::optional<engine::PrefValue> Stored(std::string_view key) {
        return runtime.prefs().Get(key);
    }

    engine::Runtime runtime{{}};
};

TEST_F(Wallet, AnEmptyStoreGivesTheStartingPurseAndWritesNothing) {
    Inventory::totalGoldKey = 4;  // kept from earlier in this app run
    Inventory& wallet = NewWallet();
    EXPECT_EQ(Inventory::instance.Get(), &wallet);
    EXPECT_EQ(Inventory::totalMoney[kGold], 100);
    EXPECT_EQ(Inventory::totalMoney[kDiamond], 0);
    EXPECT_EQ(Inventory::totalJewerly, (std::array<int, 5>{1, 0, 0, 0, 0}));
    EXPECT_EQ(Inventory::totalGoldKey, 4) << "no stored count leaves the keys as they were";
    EXPECT_EQ(wallet.currentMoney, (std::array<int, 2>{}));
    EXPECT_EQ(wallet.currentJewerly, (std::array<int, 5>{}));
    EXPECT_TRUE(runtime.prefs().All().empty());
}

// A stored 0 must differ from a missing key: gold stays 0 instead of the starting 100, and ruby 0
// instead of 1. The jewels with no stored key come out as 0.
TEST_F(Wallet, StoredTotalsWinOverTheDefaultsEvenWhenZero) {
    engine::PlayerPrefs::SetInt("TotalGold", 0);
    engine::PlayerPrefs::SetInt("TotalDiamond", 7);
    engine::PlayerPrefs::SetInt("TotalRuby", 0);
    engine::PlayerPrefs::SetInt("TotalOpal", 12);
    engine::PlayerPrefs::SetInt("GoldKeyCount", -2);
    NewWallet();
    EXPECT_EQ(Inventory::totalMoney, (std::array<int, 2>{0, 7}));
    EXPECT_EQ(Inventory::totalJewerly, (std::array<int, 5>{0, 0, 0, 0, 12}));
    EXPECT_EQ(Inventory::totalGoldKey, -2);
}

TEST_F(Wallet, ADamagedTotalIsReportedAndTheDefaultKept) {
    engine::PlayerPrefs::SetString("TotalGold", "lots");
    // The capture has to be open before NewWallet, because the bad value is met and reported while
    // the wallet loads.
    engine::LogCapture log;
    NewWallet();
    EXPECT_EQ(Inventory::totalMoney[kGold], 100);
    EXPECT_TRUE(log.Contains("TotalGold"));
}

// One Plus operation: what it credits, where the total and the take are,
// and the key it writes.
struct Credit {
    // Becomes the last part of the test name, so it must be unique in the table and hold only
    // letters, digits or underscores.
    const char* name;
    std::function<void(Inventory&, int)> plus;
    std::function<int()> total;
    std::function<int(const Inventory&)> take;
    const char* key;
};

// Wallet already derives from testing::Test, so the parameter comes through WithParamInterface;
// TestWithParam would bring in a second Test base.
class EachCredit : public Wallet, public testing::WithParamInterface<Credit> {};

TEST_P(EachCredit, AddsToTotalAndTakeAndStoresTheTotal) {
    const Credit& c = GetParam();
    Inventory& wallet = NewWallet();
    // Read after NewWallet, since loading sets the starting purse. Gold goes from 100 to 120 while
    // its take goes from 0 to 20. The GoldKey row reads its total as the take, which gives 20 only
    // because the fixture starts the keys at 0.
    const int before = c.total();
    c.plus(wallet, 25);
    c.plus(wallet, -5);
    EXPECT_EQ(c.total(), before + 20);
    EXPECT_EQ(c.take(wallet), 20);
    EXPECT_EQ(Stored(c.key), engine::PrefValue(before + 20));
    EXPECT_EQ(runtime.prefs().All().size(), 1u) << "one key per total";
}

TEST_P(EachCredit, SumsStopAtTheIntLimitsInsteadOfWrapping) {
    const Credit& c = GetParam();
    Inventory& wallet = NewWallet();
    c.plus(wallet, kMax);
    c.plus(wallet, kMax);
    EXPECT_EQ(c.total(), kMax);
    EXPECT_EQ(c.take(wallet), kMax);
    EXPECT_EQ(Stored(c.key), engine::PrefValue(kMax));
    // Three debits cross the whole range: kMax + kMin is -1, the next would pass the lower limit
    // and stops at kMin, and the third shows that it stays there.
    c.plus(wallet, kMin);
    c.plus(wallet, kMin);
    c.plus(wallet, kMin);
    EXPECT_EQ(c.total(), kMin);
    EXPECT_EQ(c.take(wallet), kMin);
}

// No row creates a RelicStat, so PlusGoldWithRelic has no bonus to add and can be held to the same
// sums as plain gold.
const Credit kCredits[] = {
    {"Gold", [](Inventory& w, int v) { w.PlusGold(v); }, [] { return Inventory::totalMoney[0]; },
     [](const Inventory& w) { return w.currentMoney[0]; }, "TotalGold"},
    {"GoldWithoutRelic", [](Inventory& w, int v) { w.PlusGoldWithRelic(v); },
     [] { return Inventory::totalMoney[0]; }, [](const Inventory& w) { return w.currentMoney[0]; },
     "TotalGold"},
    {"Diamond", [](Inventory& w, int v) { w.PlusDiamond(v); },
     [] { return Inventory::totalMoney[1]; }, [](const Inventory& w) { return w.currentMoney[1]; },
     "TotalDiamond"},
    {"Ruby", [](Inventory& w, int v) { w.PlusJewerly(v, GameTag::Jewerly::Ruby); },
     [] { return Inventory::totalJewerly[0]; },
     [](const Inventory& w) { return w.currentJewerly[0]; }, "TotalRuby"},
    {"Sapphire", [](Inventory& w, int v) { w.PlusJewerly(v, GameTag::Jewerly::Sapphire); },
     [] { return Inventory::totalJewerly[2]; },
     [](const Inventory& w) { return w.currentJewerly[2]; }, "TotalSapphire"},
    {"Opal", [](Inventory& w, int v) { w.PlusJewerly(v, GameTag::Jewerly::Opal); },
     [] { return Inventory::totalJewerly[4]; },
     [](const Inventory& w) { return w.currentJewerly[4]; }, "TotalOpal"},
    // Keys have no take; the row reads the total there so the same checks hold.
    {"GoldKey", [](Inventory& w, int v) { w.PlusGoldKey(v); },
     [] { return Inventory::totalGoldKey; },
     [](const Inventory&) { return Inventory::totalGoldKey; }, "GoldKeyCount"},
};

INSTANTIATE_TEST_SUITE_P(Wallet, EachCredit, testing::ValuesIn(kCredits),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(Wallet, AnOverPaymentLeavesAndStoresANegativeTotal) {
    engine::PlayerPrefs::SetInt("TotalGold", 20);
    Inventory& wallet = NewWallet();
    // PlusGold does not refuse a debit larger than the total: 20 - 30 leaves -10. The take started
    // at 0, so it shows the full -30.
    wallet.PlusGold(-30);
    EXPECT_EQ(Inventory::totalMoney[kGold], -10);
    EXPECT_EQ(Stored("TotalGold"), engine::PrefValue(-10));
    EXPECT_EQ(wallet.currentMoney[kGold], -30);
}

TEST_F(Wallet, GoldKeysTouchOnlyTheKeyTotal) {
    Inventory& wallet = NewWallet();
    wallet.PlusGoldKey(1);
    wallet.PlusGoldKey(-1);
    wallet.PlusGoldKey(-1);
    EXPECT_EQ(Inventory::totalGoldKey, -1) << "no floor";
    EXPECT_EQ(wallet.currentMoney, (std::array<int, 2>{}));
    EXPECT_EQ(wallet.currentJewerly, (std::array<int, 5>{}));
    EXPECT_EQ(Inventory::totalMoney[kGold], 100);
    const auto all = runtime.prefs().All();
    // ASSERT rather than EXPECT, because all[0] below must not be read from an empty list.
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].first, "GoldKeyCount");
}

TEST_F(Wallet, AffordabilityComparesWithTheTotalInclusive) {
    engine::PlayerPrefs::SetInt("TotalGold", 50);
    engine::PlayerPrefs::SetInt("GoldKeyCount", 1);
    Inventory& wallet = NewWallet();
    EXPECT_TRUE(wallet.IsMoneyEnough(50, GameTag::Money::Gold));
    EXPECT_FALSE(wallet.IsMoneyEnough(51, GameTag::Money::Gold));
    EXPECT_TRUE(wallet.IsMoneyEnough(0, GameTag::Money::Diamond));
    EXPECT_FALSE(wallet.IsMoneyEnough(1, GameTag::Money::Diamond));
    EXPECT_TRUE(wallet.IsJewerlyEnough(0, GameTag::Jewerly::Amethyst));
    // No ruby count is stored here, so this compares with the single ruby of the starting purse.
    EXPECT_TRUE(wallet.IsJewerlyEnough(1, GameTag::Jewerly::Ruby));
    EXPECT_FALSE(wallet.IsJewerlyEnough(2, GameTag::Jewerly::Ruby));
    EXPECT_TRUE(wallet.IsGoldKeyEnough(1));
    EXPECT_FALSE(wallet.IsGoldKeyEnough(2));
    EXPECT_EQ(runtime.prefs().All().size(), 2u) << "the tests change nothing";
}

TEST_F(Wallet, AKindOutsideTheTablesIsRefusedWithAMessage) {
    Inventory& wallet = NewWallet();
    engine::LogCapture log;
    wallet.PlusJewerly(5, GameTag::Jewerly::Count);
    wallet.PlusJewerly(5, static_cast<GameTag::Jewerly>(-1));
    // A price of 0 would pass for a real kind, so the false comes from the kind being out of
    // range. Together with the two refused credits this makes the three errors counted next.
    EXPECT_FALSE(wallet.IsMoneyEnough(0, GameTag::Money::Count));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 3);
    EXPECT_TRUE(runtime.prefs().All().empty());
}

TEST_F(Wallet, TheGoldEarningRelicAddsItsWholeShare) {
    // Level 2 of a 5-per-level relic: 10 per cent.
    engine::PlayerPrefs::SetInt("Relic_Level4", 2);
    runtime.CreateObject("RelicStat").AddComponent<RelicStat>();
    Inventory& wallet = NewWallet();
    // The bonus is 10 per cent of 15, or 1.5, cut to 1, so 16 is credited. The debit of 15 below
    // takes 16 in the same way, from 21 to 5; rounding down would take 17 and leave 4.
    wallet.PlusGoldWithRelic(15);
    EXPECT_EQ(wallet.currentMoney[kGold], 16);
    wallet.PlusGoldWithRelic(5);
    EXPECT_EQ(wallet.currentMoney[kGold], 21) << "half a gold is cut away";
    wallet.PlusGoldWithRelic(-15);
    EXPECT_EQ(wallet.currentMoney[kGold], 5) << "cut toward zero on a debit too";
    wallet.PlusGold(15);
    EXPECT_EQ(wallet.currentMoney[kGold], 20) << "plain gold earns no bonus";
    EXPECT_EQ(Inventory::totalMoney[kGold], 120);
    EXPECT_EQ(Stored("TotalGold"), engine::PrefValue(120));
}

TEST_F(Wallet, AHugeRelicBonusStopsAtTheLimit) {
    engine::PlayerPrefs::SetInt("Relic_Level4", 20);  // 100 per cent
    runtime.CreateObject("RelicStat").AddComponent<RelicStat>();
    Inventory& wallet = NewWallet();
    wallet.PlusGoldWithRelic(kMax);
    EXPECT_EQ(Inventory::totalMoney[kGold], kMax);
    // Two debits reach the lower limit even if each is itself held at kMin: kMax + kMin gives -1,
    // and the next one goes past the bottom.
    wallet.PlusGoldWithRelic(kMin);
    wallet.PlusGoldWithRelic(kMin);
    EXPECT_EQ(wallet.currentMoney[kGold], kMin);
    EXPECT_EQ(Inventory::totalMoney[kGold], kMin);
}

TEST_F(Wallet, EachSceneRereadsTheTotalsAndStartsAFreshTake) {
    Inventory& first = NewWallet();
    first.PlusDiamond(3);
    // A second wallet in the same scene stays unregistered but still reads.
    engine::PlayerPrefs::SetInt("TotalDiamond", 40);
    Inventory& second = NewWallet();
    EXPECT_EQ(Inventory::instance.Get(), &first);
    EXPECT_EQ(Inventory::totalMoney[kDiamond], 40);
    EXPECT_EQ(second.currentMoney[kDiamond], 0);

    runtime.Destroy(first.gameObject());
    runtime.Destroy(second.gameObject());
    runtime.Tick(1.0 / 60);
    // The registration must be gone before the next wallet is made, or that one would stay
    // unregistered as the second did.
    EXPECT_FALSE(Inventory::instance);
    Inventory& next = NewWallet();
    EXPECT_EQ(Inventory::instance.Get(), &next);
    EXPECT_EQ(Inventory::totalMoney[kDiamond], 40);
    EXPECT_EQ(next.currentMoney[kDiamond], 0);
}

}  // namespace
