/*
 * Checks the reward that builds up while the player is away and while the lobby runs: gold by the
 * minute, jewels by the hour, and a collection that opens an hour after the last one. The fixture
 * pins the device clock, stores dates relative to it, and builds the widgets and the manager by
 * hand; creating the manager pays the time away, and ticking frames pays the live part. A counting
 * store shows whether the writes were grouped in one transaction. The last test covers the text
 * form of the saved dates.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <limits>
#include <memory>
#include <numeric>
#include <string>
#include <utility>

#include "engine/PlayerPrefs.h"
#include "engine/Runtime.h"
#include "game/progression/Inventory.h"
#include "game/progression/RelicStat.h"
#include "game/progression/SavedDate.h"
#include "game/progression/TimeRewardManager.h"
#include "game/progression/TimeRewardUIManager.h"

namespace {

using dw::GameTag;
using dw::Inventory;
using dw::RelicStat;
using dw::SavedDate;
using dw::TimeRewardManager;
using dw::TimeRewardUIManager;
using std::chrono::days;
using std::chrono::hours;
using std::chrono::minutes;
using std::chrono::seconds;

constexpr double kFrame = 1.0 / 60;
constexpr int kMax = std::numeric_limits<int>::max();

// A memory store that counts its transactions and the writes made outside
// one, so a test sees how the writes were grouped.
class CountingStore final : public engine::PreferenceStore {
public:
    std::optional<engine::PrefValue> Get(std::string_view key) const override {
        return inner.Get(key);
    }
    void Set(std::string_view key, const engine::PrefValue& value) override {
        // A write counts as lonely when no transaction is open. Deletions are not counted.
        lonelyWrites += open ? 0 : 1;
        inner.Set(key, value);
    }
    bool HasKey(std::string_view key) const override { return inner.HasKey(key); }
    void DeleteKey(std::string_view key) override { inner.DeleteKey(key); }
    void DeleteAll() override { inner.DeleteAll(); }
    std::vector<std::pair<std::string, engine::PrefValue>> All() const override {
        return inner.All();
    }
    engine::MemoryPreferenceStore inner;
    bool open = false;
    int begun = 0;
    int committed = 0;
    int lonelyWrites = 0;

protected:
    void BeginOutermost() override {
        open = true;
        ++begun;
        inner.Begin();
    }
    // Counts the attempt before the inner store answers, so a commit that fails is included. A
    // rollback leaves the count alone, which makes begun exceed committed.
    bool CommitOutermost() override {
        open = false;
        ++committed;
        return inner.Commit();
    }
    void RollbackOutermost() override {
        open = false;
        inner.Rollback();
    }
};

// Hands the store to the options and leaves a raw pointer in the caller's variable, taken before
// the move empties the unique_ptr.
engine::Runtime::Options CountingOptions(CountingStore*& out) {
    auto store = std::make_unique<CountingStore>();
    out = store.get();
    engine::Runtime::Options options;
    options.prefs = std::move(store);
    return options;
}

// The lobby's clock starts at a fixed instant, 9 hours east of UTC.
const std::chrono::system_clock::time_point kStart =
    std::chrono::sys_days{std::chrono::year{2026} / 12 / 27} + hours{10};
constexpr int kOffsetMinutes = 9 * 60;

class IdleReward : public testing::Test {
protected:
    IdleReward() : runtime(CountingOptions(store)) {
        // The totals and the relics are static, so they are cleared before the wallet component is
        // added.
        Inventory::totalMoney = {};
        Inventory::totalJewerly = {};
        RelicStat::ResetForNewRun();
        runtime.deviceClock().Set(kStart, kOffsetMinutes);
        wallet = &runtime.CreateObject("Inventory").AddComponent<Inventory>();
    }

    // Keeps the level and the ownership flag in step; level 0 stands for a relic not owned.
    void SetLevel(int level) {
        RelicStat::Get(GameTag::RelicType::TimeReward).currentLevel = level;
        RelicStat::Get(GameTag::RelicType::TimeReward).isHas = level > 0;
    }
    static void SaveDate(std::string_view key, std::chrono::system_clock::time_point at) {
        // The dates are 64-bit numbers, too wide for an int preference, so they are stored as
        // text.
        engine::PlayerPrefs::SetString(key, SavedDate::FromUtc(at).ToText());
    }
    // The lobby loads: the widgets, then the manager (which pays the
    // catch-up at once).
    TimeRewardManager& LoadLobby() {
        engine::GameObject& object = runtime.CreateObject("TimeRewardManager");
        ui = &object.AddComponent<TimeRewardUIManager>();
        // Points each of the eight text references at a label made for it, so the UI has something
        // to write to without the real scene.
        for (auto* label :
             {&ui->goldText, &ui->rubyText, &ui->emeraldText, &ui->sapphireText, &ui->amethystText,
              &ui->opalText, &ui->timeRemainText, &ui->playTimeText}) {
            auto& text = runtime.CreateObject("Label").AddComponent<engine::Text>();
            *label = text.RefTo(&text);
        }
        engine::GameObject& notice = runtime.CreateObject("Notice");
        engine::GameObject& lock = runtime.CreateObject("Lock");
        ui->noticeSign = notice.ref();
        ui->lockImage = lock.ref();
        // Called by hand once the references are set, and before the manager is added.
        ui->Awake();
        return object.AddComponent<TimeRewardManager>();
    }
    void Run(double secondsOfFrames) {
        // Advances in whole frames and adds up the time in floating point, so the span can
        // overshoot by about a frame. The tests keep clear of exact boundaries for this reason.
        for (double t = 0; t < secondsOfFrames; t += kFrame) {
            runtime.Tick(kFrame);
        }
    }
    int Stored(std::string_view key) { return engine::PlayerPrefs::GetInt(key, -1); }
    // The kinds are drawn at random, so only the total over all five can be foretold.
    static int JewelSum(const std::array<int, 5>& jewels) {
        return std::accumulate(jewels.begin(), jewels.end(), 0);
    }

    // Has to stay above the runtime: members are initialized in this order, and a null initializer
    // running after CountingOptions would wipe the pointer it stored.
    CountingStore* store = nullptr;
    engine::Runtime runtime;
    Inventory* wallet = nullptr;
    TimeRewardUIManager* ui = nullptr;
};

TEST_F(IdleReward, FirstLaunchWritesBothDatesPaysNothingAndUnlocksAnHourLater) {
    SetLevel(2);
    TimeRewardManager& manager = LoadLobby();
    const std::string nowText = SavedDate::FromUtc(kStart).ToText();
    EXPECT_EQ(engine::PlayerPrefs::GetString("PreNow"), nowText);
    EXPECT_EQ(engine::PlayerPrefs::GetString("LastRewardGettingTime"), nowText);
    EXPECT_EQ(manager.rewardGold, 0);
    EXPECT_EQ(JewelSum(manager.rewardJewelry), 0);
    EXPECT_FALSE(manager.isPossible);

    // Stops ten seconds short of the hour; the next 15 seconds carry it five seconds past, so the
    // lock is seen on both sides of the boundary.
    Run(59 * 60 + 50);
    EXPECT_FALSE(manager.isPossible);
    EXPECT_FALSE(ui->IsActiveNoticeSign());
    Run(15);
    EXPECT_TRUE(manager.isPossible);
    EXPECT_TRUE(ui->IsActiveNoticeSign());
    EXPECT_FALSE(ui->lockImage->activeSelf());
    // One minute's gold per minute boundary, and one draw at the hour.
    EXPECT_EQ(manager.rewardGold, 60 * 2);
    // A single draw is worth as many jewels as the level, here 2, all of one kind.
    EXPECT_EQ(JewelSum(manager.rewardJewelry), 2);
    EXPECT_EQ(Stored("TimeRewardGold"), 120);
}

// The catch-up pays level gold per whole minute and one draw of level jewels
// per whole hour since "PreNow", with no upper limit, and never opals.
struct CatchUpCase {
    const char* name;
    int level;
    std::chrono::system_clock::duration away;
    // Includes the 5 gold already stored, as the catch-up adds to the saved counter.
    int gold;
    int jewels;
};

class IdleCatchUp : public IdleReward, public testing::WithParamInterface<CatchUpCase> {};

TEST_P(IdleCatchUp, PaysTheTimeAwayInOneTransaction) {
    const CatchUpCase& c = GetParam();
    SetLevel(c.level);
    SaveDate("PreNow", kStart - c.away);
    SaveDate("LastRewardGettingTime", kStart - c.away);
    engine::PlayerPrefs::SetInt("TimeRewardGold", 5);
    // The seeding above wrote outside a transaction, so the comparison starts from that count and
    // not from 0.
    const int writesBefore = store->lonelyWrites;

    TimeRewardManager& manager = LoadLobby();

    EXPECT_EQ(manager.rewardGold, c.gold);
    EXPECT_EQ(Stored("TimeRewardGold"), c.gold);
    EXPECT_EQ(JewelSum(manager.rewardJewelry), c.jewels);
    EXPECT_EQ(manager.rewardJewelry[4], 0) << "opals are never drawn";
    for (int j = 0; j < 4; ++j) {
        // Every draw adds the level's worth to one kind, so each counter is a multiple of it: at
        // level 3 two draws give 3 and 3, or 6 and 0. The max avoids a remainder by zero at level
        // 0.
        EXPECT_EQ(manager.rewardJewelry[static_cast<std::size_t>(j)] % std::max(c.level, 1), 0);
        // The key is built from the jewel's name, as in "TimeRewardRuby". The fallback of 0 lets a
        // counter that was never written match an empty one.
        const int stored = engine::PlayerPrefs::GetInt(
            std::string("TimeReward") +
                std::string(GameTag::Name(static_cast<GameTag::Jewerly>(j))),
            0);
        EXPECT_EQ(stored, manager.rewardJewelry[static_cast<std::size_t>(j)]);
    }
    EXPECT_EQ(engine::PlayerPrefs::GetString("PreNow"), SavedDate::FromUtc(kStart).ToText());
    EXPECT_EQ(store->begun, 1);
    EXPECT_EQ(store->committed, 1);
    EXPECT_EQ(store->lonelyWrites, writesBefore) << "every set-up write is in the transaction";
}

INSTANTIATE_TEST_SUITE_P(
    Spans, IdleCatchUp,
    testing::Values(CatchUpCase{"TwoAndAHalfHoursAtLevelThree", 3, minutes{150}, 5 + 450, 6},
                    CatchUpCase{"TenDaysAtLevelOne", 1, days{10}, 5 + 14'400, 240},
                    CatchUpCase{"FiftyNineSecondsPaysNothing", 4, seconds{59}, 5, 0},
                    CatchUpCase{"LevelZeroPaysNothing", 0, days{2}, 5, 0},
                    // 52,596,000 minutes: far more than the single draws.
                    CatchUpCase{"HundredYearsAtLevelOne", 1, days{36'525}, 5 + 52'596'000, 876'600},
                    CatchUpCase{"HundredYearsAtLevelFiftySaturatesGold", 50, days{36'525}, kMax,
                                876'600 * 50}),
    [](const testing::TestParamInfo<CatchUpCase>& caseInfo) {
        return std::string(caseInfo.param.name);
    });

TEST_F(IdleReward, AHugeSpanHoldsEveryCounterAtTheLimit) {
    SetLevel(1'000'000);
    SaveDate("PreNow", kStart - days{36'525});
    TimeRewardManager& manager = LoadLobby();
    EXPECT_EQ(manager.rewardGold, kMax);
    for (int j = 0; j < 4; ++j) {
        // At a million jewels a draw, 2,148 draws of one kind already pass the limit, and some
        // 219,000 fall to each. The counters are compared one by one because their sum would
        // overflow an int.
        EXPECT_EQ(manager.rewardJewelry[static_cast<std::size_t>(j)], kMax);
    }
}

TEST_F(IdleReward, AClockSetBackPaysNothingAndMovesTheDatesToNow) {
    SetLevel(3);
    SaveDate("PreNow", kStart + days{1});
    SaveDate("LastRewardGettingTime", kStart + days{1});
    engine::PlayerPrefs::SetInt("TimeRewardGold", 40);
    TimeRewardManager& manager = LoadLobby();
    EXPECT_EQ(manager.rewardGold, 40);
    EXPECT_EQ(JewelSum(manager.rewardJewelry), 0);
    const std::string nowText = SavedDate::FromUtc(kStart).ToText();
    EXPECT_EQ(engine::PlayerPrefs::GetString("PreNow"), nowText);
    EXPECT_EQ(engine::PlayerPrefs::GetString("LastRewardGettingTime"), nowText);
    // A span that would be negative is held at 0.
    EXPECT_EQ(manager.playTime.count(), 0);
    // The live accrual runs from now on.
    Run(61);
    // 61 seconds cross one minute, which adds the level's 3 gold to the saved 40.
    EXPECT_EQ(manager.rewardGold, 43);
}

// Saved dates that are no date count as never saved and are rewritten; bad
// counters read as 0.
TEST_F(IdleReward, DamagedDatesAndCountersAreReplaced) {
    for (const char* bad : {"", "yesterday", "12abc", "99999999999999999999", "0",
                            "4611686018427387903" /* ticks past the year 9999 */}) {
        SCOPED_TRACE(bad);
        engine::PlayerPrefs::SetString("PreNow", bad);
        engine::PlayerPrefs::SetInt("LastRewardGettingTime", 7);  // wrong type
        engine::PlayerPrefs::SetInt("TimeRewardGold", -30);
        engine::PlayerPrefs::SetString("TimeRewardRuby", "many");
        // A good counter among the bad ones: it must survive, as each value is judged by itself.
        engine::PlayerPrefs::SetInt("TimeRewardOpal", 9);
        SetLevel(2);
        // Read afresh on each pass, since the frame run at the end of the previous one may have
        // moved the clock.
        const std::string nowText = SavedDate::Now().ToText();
        TimeRewardManager& manager = LoadLobby();
        EXPECT_EQ(engine::PlayerPrefs::GetString("PreNow"), nowText);
        EXPECT_EQ(engine::PlayerPrefs::GetString("LastRewardGettingTime"), nowText);
        EXPECT_EQ(manager.rewardGold, 0);
        EXPECT_EQ(manager.rewardJewelry, (std::array<int, 5>{0, 0, 0, 0, 9}));
        // Removes this pass's manager and lets a frame go by before the next pass creates its own.
        runtime.Destroy(manager.gameObject());
        runtime.Tick(kFrame);
    }
}

TEST_F(IdleReward, CollectingPaysTheWalletAndStartsANewHour) {
    SetLevel(3);
    SaveDate("PreNow", kStart - minutes{150});
    SaveDate("LastRewardGettingTime", kStart - minutes{150});
    // Opals are never drawn, so a seeded count is the only way to see them paid out.
    engine::PlayerPrefs::SetInt("TimeRewardOpal", 2);
    TimeRewardManager& manager = LoadLobby();
    // One frame lets the manager notice that more than an hour has passed since the last
    // collection.
    runtime.Tick(kFrame);
    ASSERT_TRUE(manager.isPossible);
    const int gold = manager.rewardGold;
    const std::array<int, 5> jewels = manager.rewardJewelry;
    const int goldBefore = Inventory::totalMoney[0];
    const std::array<int, 5> walletJewels = Inventory::totalJewerly;
    // The catch-up has used a transaction already; from 0 the count shows that the collection
    // takes just one.
    store->begun = 0;

    manager.OnClickGetButton();

    EXPECT_EQ(Inventory::totalMoney[0], goldBefore + gold);
    // Adding 450 gold must raise the run's own money by that very amount.
    EXPECT_EQ(wallet->currentMoney[0], gold) << "the plain credit, without the gold relic";
    for (std::size_t j = 0; j < 5; ++j) {
        EXPECT_EQ(Inventory::totalJewerly[j], walletJewels[j] + jewels[j]);
    }
    EXPECT_EQ(jewels[4], 2) << "a loaded opal count is paid like the others";
    EXPECT_EQ(manager.rewardGold, 0);
    EXPECT_EQ(manager.rewardJewelry, (std::array<int, 5>{}));
    EXPECT_EQ(Stored("TimeRewardGold"), 0);
    EXPECT_EQ(Stored("TimeRewardOpal"), 0);
    EXPECT_EQ(store->begun, 1);
    EXPECT_FALSE(manager.isPossible);
    EXPECT_TRUE(ui->lockImage->activeSelf());
    EXPECT_FALSE(ui->IsActiveNoticeSign());
    EXPECT_EQ(engine::PlayerPrefs::GetString("LastRewardGettingTime"), manager.now.ToText());

    // The span restarts from 0, so the next pass pays one minute and one draw.
    Run(1.05);
    EXPECT_EQ(manager.rewardGold, 3);
    EXPECT_EQ(JewelSum(manager.rewardJewelry), 3);

    // A second tap within the hour only plays the locked sound.
    const int goldAfter = Inventory::totalMoney[0];
    manager.OnClickGetButton();
    EXPECT_EQ(Inventory::totalMoney[0], goldAfter);
    EXPECT_EQ(manager.rewardGold, 3);
}

TEST_F(IdleReward, LiveAccrualStopsThreeDaysAfterTheLastCollection) {
    SetLevel(1);
    SaveDate("PreNow", kStart);
    // The last collection was 71 hours and 58 minutes ago, which leaves two minutes of accrual.
    // "PreNow" is the present, so the catch-up pays nothing and the gold seen below is all live.
    SaveDate("LastRewardGettingTime", kStart - days{3} + minutes{2});
    TimeRewardManager& manager = LoadLobby();
    manager.OpenTimeRewardPanel();
    Run(1);
    // Only hours and minutes are compared, as the seconds depend on the frames run.
    EXPECT_EQ(ui->playTimeText->text().substr(0, 6), "71:58:");
    // One minute boundary before the three days are up, none after.
    Run(60 * 2 + 30);
    // The boundary at 71:59 pays 1 gold; the one at 72:00 is the limit itself and pays nothing.
    EXPECT_EQ(manager.rewardGold, 1);
    const std::string shownAtThreeDays = ui->playTimeText->text();
    EXPECT_EQ(shownAtThreeDays.substr(0, 6), "71:59:") << "the label stops before three days";
    Run(60 * 5);
    EXPECT_EQ(manager.rewardGold, 1);
    EXPECT_EQ(ui->playTimeText->text(), shownAtThreeDays);
}

TEST_F(IdleReward, ThePanelShowsRatesCountsAndTheCountdown) {
    SetLevel(4);
    TimeRewardManager& manager = LoadLobby();
    // LoadLobby leaves the two rate labels unset, so this test supplies them before opening the
    // panel.
    auto& rate = runtime.CreateObject("Rate").AddComponent<engine::Text>();
    ui->rewardGoldInfoText = rate.RefTo(&rate);
    auto& jewelRate = runtime.CreateObject("JewelRate").AddComponent<engine::Text>();
    ui->rewardJewerlyInfoText = jewelRate.RefTo(&jewelRate);
    // Together with the second after the opening this makes 66 seconds: 60:00 less 1:06 is 58:54,
    // and the play time reads 00:01:06. The last digit is left out of the comparisons.
    Run(65);
    manager.OpenTimeRewardPanel();
    Run(1);
    EXPECT_EQ(rate.text(), "4/m");
    EXPECT_EQ(jewelRate.text(), "4/h");
    EXPECT_EQ(ui->goldText->text(), std::to_string(manager.rewardGold));
    // About 66 s after the first collection date.
    EXPECT_EQ(ui->timeRemainText->text().substr(0, 4), "58:5");
    EXPECT_EQ(ui->playTimeText->text().substr(0, 7), "00:01:0");
}

TEST(SavedDates, RoundTripAndReadEveryKind) {
    const SavedDate date = SavedDate::FromUtc(kStart);
    // The offset given is 0 although the date was made elsewhere, so a date of the local kind must
    // be read without it.
    const std::optional<SavedDate> back = SavedDate::Parse(date.ToText(), 0);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, date);
    EXPECT_LT(std::stoll(date.ToText()), 0) << "a local date has the top bit set";
    // The UTC kind and a wall-clock date placed by the offset.
    const std::int64_t ticks = date.utcTicks();
    // Bit 62 marks the UTC kind, whose ticks are taken as they are.
    EXPECT_EQ(SavedDate::Parse(std::to_string(ticks | (std::int64_t{1} << 62)), 0), date);
    // With neither kind bit set the number is local wall time. A tick is 100 nanoseconds, so a
    // minute has 600,000,000, and 540 minutes are added here for Parse to take off again.
    const std::int64_t wall = ticks + std::int64_t{kOffsetMinutes} * 600'000'000;
    EXPECT_EQ(SavedDate::Parse(std::to_string(wall), kOffsetMinutes), date);
    // -1 has every bit set. Without the two kind bits 4611686018427387903 remains, the same number
    // the damaged dates above include.
    EXPECT_FALSE(SavedDate::Parse("-1", 0)) << "past the range once the kind bits are taken";
}

}  // namespace
