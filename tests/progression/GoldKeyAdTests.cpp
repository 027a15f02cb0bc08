#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/PlayerPrefs.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "game/progression/GoldKeyAdManager.h"
#include "game/progression/GoldKeyAdUIManager.h"
#include "game/progression/Inventory.h"
#include "game/progression/SavedDate.h"
#include "game/services/AdManager.h"
#include "game/services/Appsflyer.h"
#include "game/services/MopubCommunicator.h"
#include "game/services/MopubEventObject.h"
#include "game/shop/ShopTimer.h"
#include "game/world/ObjectPoolingManager.h"
#include "platform/LocalAttributionSdk.h"
#include "platform/SimulatedAdNetwork.h"

namespace {

using dw::GoldKeyAdManager;
using dw::GoldKeyAdUIManager;
using dw::Inventory;
using dw::SavedDate;
using dw::ShopTimer;
using std::chrono::hours;
using std::chrono::seconds;

constexpr double kInit = 0.5;
constexpr double kLoad = 1.0;
constexpr double kShow = 5.0;
constexpr std::string_view kKey = "goldKeyNextTime";
constexpr std::string_view kCountKey = "RemainGoldKeyAdCount";
constexpr int kSixHours = 6 * 3600;
// The clock's steps between what a test sets and what the cooldown reads:
// the frames run after a clock line, at most this many seconds.
constexpr long long kSlack = 2;

// The lobby's clock starts at a fixed instant, 9 hours east of UTC.
const std::chrono::system_clock::time_point kStart =
    std::chrono::sys_days{std::chrono::year{2026} / 12 / 27} + hours{10};
constexpr int kOffsetMinutes = 9 * 60;

SavedDate At(long long secondsFromStart) {
    return SavedDate::FromUtc(kStart + seconds(secondsFromStart));
}

// Seconds of "H:MM:SS" (hours may pass 23), or nothing for another text.
std::optional<long long> CountdownSeconds(const std::string& text) {
    int h = 0;
    int m = 0;
    int s = 0;
    char tail = 0;
    if (std::sscanf(text.c_str(), "%d:%2d:%2d%c", &h, &m, &s, &tail) != 3) {
        return std::nullopt;
    }
    return h * 3600LL + m * 60LL + s;
}

// The lobby's gold-key offer with what it reaches: the simulated ad
// network behind the ad facade, the wallet and the shop timer.
class GoldKeyOffer : public ::testing::Test {
protected:
    GoldKeyOffer() {
        Inventory::totalGoldKey = 0;
        ShopTimer::goldKeyRemainTime = seconds(0);
        rt.deviceClock().Set(kStart, kOffsetMinutes);
    }

    // Builds the lobby's part and runs its first frame; with the ad stack,
    // also until a video has loaded.
    void Launch(bool withAds = true) {
        if (withAds) {
            network = &rt.AddSystem(std::make_unique<platform::SimulatedAdNetwork>(
                rt, platform::SimulatedAdNetwork::Options{kInit, kLoad, kShow}));
            attribution = &rt.AddSystem(std::make_unique<platform::LocalAttributionSdk>());
            rt.CreateObject("Pools").AddComponent<dw::ObjectPoolingManager>();
            rt.CreateObject("Appsflyer").AddComponent<dw::Appsflyer>();
            engine::GameObject& mopub = rt.CreateObject("Mopub");
            mopub.AddComponent<dw::MopubCommunicator>();
            mopub.AddComponent<dw::MopubEventObject>();
            facade = &rt.CreateObject("AdManager").AddComponent<dw::AdManager>();
        }
        wallet = &rt.CreateObject("Inventory").AddComponent<Inventory>();
        timer = &rt.CreateObject("ShopTimer").AddComponent<ShopTimer>();
        engine::GameObject& managers = rt.CreateObject("GoldKeyAdManager");
        ui = &managers.AddComponent<GoldKeyAdUIManager>();
        for (auto* label : {&ui->remainAdCountText, &ui->goldKeyCountText}) {
            auto& text = rt.CreateObject("Label").AddComponent<engine::Text>();
            *label = text.RefTo(&text);
        }
        ui->countFontSize = 60;
        ui->countdownFontSize = 52;
        offer = &managers.AddComponent<GoldKeyAdManager>();
        rt.RunFrames(1);
        if (withAds) {
            rt.RunSeconds(kInit + kLoad + 0.2);
        }
    }

    // Sets the clock `secondsFromStart` on and lets both once-a-second
    // routines tick after it.
    void ClockTo(long long secondsFromStart) {
        rt.deviceClock().Set(kStart + seconds(secondsFromStart), kOffsetMinutes);
        rt.RunSeconds(1.1);
    }

    std::string Label() const { return ui->remainAdCountText->text(); }

    // The saved next time as seconds from the start, "none" when absent, or
    // the stored text when it is no date.
    static std::string Saved() {
        if (!engine::PlayerPrefs::HasKey(kKey)) {
            return "none";
        }
        const dw::StoredDate stored = SavedDate::Load(kKey);
        if (!stored.date) {
            return engine::PlayerPrefs::GetString(kKey, "?");
        }
        const auto ticks = *stored.date - At(0);
        return std::to_string(std::chrono::duration_cast<seconds>(ticks).count());
    }

    // Checks the saved next time against `expected` ("none", a stored text,
    // or seconds from the start that the clock's slack may have moved on).
    static void ExpectSaved(const std::string& expected) {
        const std::string saved = Saved();
        char* end = nullptr;
        const long long want = std::strtoll(expected.c_str(), &end, 10);
        if (expected.empty() || *end != '\0') {
            EXPECT_EQ(saved, expected);
            return;
        }
        const long long got = std::strtoll(saved.c_str(), &end, 10);
        ASSERT_EQ(*end, '\0') << "saved: " << saved;
        EXPECT_GE(got, want);
        EXPECT_LE(got, want + kSlack);
    }

    // The label, and the published remaining time, show `expected`: a count
    // as "2/3" or a countdown of so many seconds, give or take the slack.
    void ExpectLabel(const std::string& expected) const {
        const std::optional<long long> want = CountdownSeconds(expected);
        if (!want) {
            EXPECT_EQ(Label(), expected);
            EXPECT_EQ(ui->remainAdCountText->fontSize, 60);
            return;
        }
        const std::optional<long long> shown = CountdownSeconds(Label());
        ASSERT_TRUE(shown.has_value()) << "label: " << Label();
        EXPECT_LE(*shown, *want);
        EXPECT_GE(*shown, *want - kSlack);
        EXPECT_EQ(ui->remainAdCountText->fontSize, 52);
        EXPECT_LE(ShopTimer::goldKeyRemainTime.count(), *want);
        EXPECT_GE(ShopTimer::goldKeyRemainTime.count(), *want - kSlack);
    }

    int Attributed(std::string_view name) const {
        int n = 0;
        for (const auto& e : attribution->events()) {
            n += e.name == name ? 1 : 0;
        }
        return n;
    }

    engine::Runtime rt{engine::Runtime::Options{}};
    platform::SimulatedAdNetwork* network = nullptr;
    platform::LocalAttributionSdk* attribution = nullptr;
    dw::AdManager* facade = nullptr;
    Inventory* wallet = nullptr;
    ShopTimer* timer = nullptr;
    GoldKeyAdUIManager* ui = nullptr;
    GoldKeyAdManager* offer = nullptr;
};

// What a launch finds saved, and what it shows at the first frame and then
// at each later clock. A countdown label is written as "H:MM:SS"; a saved
// next time as seconds from the launch, "none", or the text it keeps.
struct Step {
    long long clock;  // seconds from the launch
    int remain;
    std::string label;
    std::string saved;
};
struct CooldownCase {
    const char* name;
    std::optional<std::string> savedNextTime;  // as stored; nothing: absent
    std::optional<int> savedCount;             // nothing: absent
    int remain;
    std::string label;
    std::string saved;
    std::vector<Step> later;
};

std::string Text(long long secondsFromStart) {
    return At(secondsFromStart).ToText();
}

class GoldKeyCooldownTable : public GoldKeyOffer,
                             public ::testing::WithParamInterface<CooldownCase> {};

TEST_P(GoldKeyCooldownTable, ShowsAndSavesWhatTheClockGives) {
    const CooldownCase& c = GetParam();
    if (c.savedNextTime) {
        engine::PlayerPrefs::SetString(kKey, *c.savedNextTime);
    }
    if (c.savedCount) {
        engine::PlayerPrefs::SetInt(kCountKey, *c.savedCount);
    }
    Launch(false);
    EXPECT_EQ(offer->remainAdCount(), c.remain);
    ExpectLabel(c.label);
    ExpectSaved(c.saved);
    for (const Step& step : c.later) {
        SCOPED_TRACE("clock +" + std::to_string(step.clock) + " s");
        ClockTo(step.clock);
        EXPECT_EQ(offer->remainAdCount(), step.remain);
        EXPECT_EQ(engine::PlayerPrefs::GetInt(kCountKey, -1), step.remain);
        ExpectLabel(step.label);
        ExpectSaved(step.saved);
    }
}

const CooldownCase kCooldownCases[] = {
    {"FreshInstallShowsAFullCycle", std::nullopt, std::nullopt, 3, "3/3", "none", {}},
    {"VideosLeftNeverStartTheCooldown",
     Text(2 * 3600),
     2,
     2,
     "2/3",
     "7200",
     {{3 * 3600, 2, "2/3", "7200"}}},
    {"UsedUpWithoutAKeyCountsSixHoursAndSavesThem",
     std::nullopt,
     0,
     0,
     "6:00:00",
     "21600",
     {{2 * 3600, 0, "4:00:00", "21600"},
      {kSixHours - 10, 0, "0:00:10", "21600"},
      {kSixHours + 1, 3, "3/3", std::to_string(kSixHours + 1 + kSixHours)}}},
    {"ASavedNextTimeIsCountedTowardAcrossLaunches", Text(2 * 3600), 0, 0, "2:00:00", "7200", {}},
    {"ANextTimePassedWhileClosedRestoresAtTheFirstFrame", Text(-60), 0, 3, "3/3", "21600", {}},
    {"ANextTimeStillAheadDoesNotRestore",
     Text(1),
     0,
     0,
     "0:00:00",
     "1",
     {{2, 3, "3/3", std::to_string(2 + kSixHours)}}},
    {"AZeroKeyCountsSixHoursAndIsNotRewritten", "0", 0, 0, "6:00:00", "0", {}},
    {"TextThatIsNoNumberCountsAsNeverSavedAndIsRewritten", "soon", 0, 0, "6:00:00", "21600", {}},
    {"ANumberThatIsNoDateCountsAsNeverSaved", "-5", 0, 0, "6:00:00", "21600", {}},
    {"ANextTimeBeyondTheCooldownIsReadAsNowPlusIt", Text(30 * 3600), 0, 0, "6:00:00", "21600", {}},
    {"AClockSetBackNeverShowsMoreThanTheCooldown",
     std::nullopt,
     0,
     0,
     "6:00:00",
     "21600",
     {{-3 * 3600, 0, "6:00:00", "10800"}, {-3 * 3600 + 60, 0, "5:59:00", "10800"}}},
    {"AClockSetBackWithinTheCooldownCountsLonger",
     Text(2 * 3600),
     0,
     0,
     "2:00:00",
     "7200",
     {{-3600, 0, "3:00:00", "7200"}}},
    {"ACountAboveTheCycleReadsAsFull", std::nullopt, 7, 3, "3/3", "none", {}},
    {"ANegativeCountReadsAsUsedUp", std::nullopt, -2, 0, "6:00:00", "21600", {}},
};

INSTANTIATE_TEST_SUITE_P(GoldKeyAd, GoldKeyCooldownTable, ::testing::ValuesIn(kCooldownCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Ads used up again two hours after a restore count toward the kept next
// time, so the cycle still ends six hours after the restore.
TEST_F(GoldKeyOffer, UsedUpAgainAfterARestoreCountsTowardTheKeptNextTime) {
    engine::PlayerPrefs::SetInt(kCountKey, 0);
    Launch(false);
    ClockTo(kSixHours + 1);
    ASSERT_EQ(offer->remainAdCount(), 3);
    const long long restoredAt = kSixHours + 1;
    ClockTo(restoredAt + 2 * 3600);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(offer->GetReward());
    }
    EXPECT_EQ(Inventory::totalGoldKey, 3);
    ExpectLabel("4:00:00");
    ExpectSaved(std::to_string(restoredAt + kSixHours));
}

// The last of three no-ads presses starts the countdown before it returns;
// every press pays one key and no video shows.
TEST_F(GoldKeyOffer, NoAdsPressesPayAtOnceAndStillUseTheCycle) {
    engine::PlayerPrefs::SetBool("NoAds", true);
    Launch();
    const int requests = network->rewardedRequests();
    for (int left = 2; left >= 0; --left) {
        offer->ShowAd();
        EXPECT_FALSE(network->isShowing());
        EXPECT_EQ(offer->remainAdCount(), left);
        EXPECT_EQ(engine::PlayerPrefs::GetInt(kCountKey, -1), left);
    }
    EXPECT_EQ(Inventory::totalGoldKey, 3);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("GoldKeyCount", -1), 3);
    EXPECT_EQ(ShopTimer::goldKeyRemainTime, seconds(kSixHours));
    EXPECT_EQ(Label(), "6:00:00");
    EXPECT_EQ(network->rewardedRequests(), requests);
    EXPECT_EQ(Attributed("Dunewarden_ADS_Watch_RV"), 0);

    offer->ShowAd();
    EXPECT_EQ(Inventory::totalGoldKey, 3);
    EXPECT_EQ(offer->remainAdCount(), 0);
}

// A watched video pays one key when the network reports the reward, and is
// counted and reported once.
TEST_F(GoldKeyOffer, AWatchedVideoPaysOneKeyAtItsEnd) {
    Launch();
    offer->ShowAd();
    rt.RunFrames(1);
    EXPECT_TRUE(network->isShowing());
    rt.RunSeconds(kShow - 1);
    EXPECT_EQ(Inventory::totalGoldKey, 0);
    EXPECT_EQ(offer->remainAdCount(), 3);
    rt.RunSeconds(1.2);
    EXPECT_FALSE(network->isShowing());
    EXPECT_EQ(Inventory::totalGoldKey, 1);
    EXPECT_EQ(offer->remainAdCount(), 2);
    EXPECT_EQ(Label(), "2/3");
    EXPECT_EQ(facade->rvShownCount, 1);
    EXPECT_EQ(Attributed("Dunewarden_ADS_Watch_RV"), 1);
    // The count-up of the key label ends on the new total.
    rt.RunSeconds(1);
    EXPECT_EQ(ui->goldKeyCountText->text(), "1");
}

// No video ready: a new one is asked for, nothing is paid or used; a video
// closed before its end pays nothing either.
TEST_F(GoldKeyOffer, AClosedVideoOrNoVideoPaysNothing) {
    Launch();
    offer->ShowAd();
    rt.RunSeconds(2);
    // From here on no request fills.
    network->SetRewardedFill(false);
    network->CloseEarly();
    rt.RunSeconds(kShow + kLoad);
    EXPECT_EQ(Inventory::totalGoldKey, 0);
    EXPECT_EQ(offer->remainAdCount(), 3);

    const int requests = network->rewardedRequests();
    offer->ShowAd();
    rt.RunFrames(1);
    EXPECT_FALSE(network->isShowing());
    EXPECT_GT(network->rewardedRequests(), requests);
    rt.RunSeconds(kShow);
    EXPECT_EQ(Inventory::totalGoldKey, 0);
    EXPECT_EQ(offer->remainAdCount(), 3);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(kCountKey, -1), -1);
    EXPECT_EQ(Label(), "3/3");
    EXPECT_EQ(facade->rvShownCount, 0);
}

// With the cycle used up a press shows no video; a reward that still comes
// (a late second report of the last video) pays no fourth key and leaves
// the count at 0.
TEST_F(GoldKeyOffer, NothingIsPaidOnceTheCycleIsUsedUp) {
    engine::PlayerPrefs::SetInt(kCountKey, 1);
    Launch();
    offer->ShowAd();
    rt.RunSeconds(kShow + 0.5);
    ASSERT_EQ(offer->remainAdCount(), 0);
    ASSERT_EQ(Inventory::totalGoldKey, 1);

    rt.RunSeconds(kLoad + 0.2);
    const int requests = network->rewardedRequests();
    offer->ShowAd();
    rt.RunFrames(1);
    EXPECT_FALSE(network->isShowing());
    EXPECT_EQ(network->rewardedRequests(), requests);

    EXPECT_FALSE(offer->GetReward());
    EXPECT_EQ(Inventory::totalGoldKey, 1);
    EXPECT_EQ(offer->remainAdCount(), 0);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(kCountKey, -1), 0);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("GoldKeyCount", -1), 1);
    EXPECT_EQ(facade->rvShownCount, 1);
}

// A refill while videos are left sets three and stops a running count-up,
// which keeps its last number.
TEST_F(GoldKeyOffer, ARefillStopsTheKeyCountUp) {
    Inventory::totalGoldKey = 500;
    Launch(false);
    ui->SetGoldKeyCountTextWithAnim(0, 500);
    rt.RunFrames(3);
    const std::string shown = ui->goldKeyCountText->text();
    offer->ResetData();
    rt.RunSeconds(1);
    EXPECT_EQ(ui->goldKeyCountText->text(), shown);
    EXPECT_NE(shown, "500");
    EXPECT_EQ(Label(), "3/3");
}

TEST(ShopTimerDates, ReadTimestampGivesTheDefaultForAnythingThatIsNoDate) {
    engine::Runtime rt{engine::Runtime::Options{}};
    rt.deviceClock().Set(kStart, kOffsetMinutes);
    const SavedDate fallback = At(123);
    const SavedDate saved = At(-4000);
    struct Case {
        const char* stored;  // nullptr: absent
        SavedDate expected;
    };
    const std::string good = saved.ToText();
    const Case cases[] = {
        {nullptr, fallback}, {"0", fallback},       {"", fallback},
        {"12x", fallback},   {" 5", fallback},      {"99999999999999999999", fallback},
        {"-5", fallback},    {good.c_str(), saved},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored != nullptr ? c.stored : "(absent)");
        engine::PlayerPrefs::DeleteKey(kKey);
        if (c.stored != nullptr) {
            engine::PlayerPrefs::SetString(kKey, c.stored);
        }
        EXPECT_EQ(ShopTimer::ReadTimestamp(kKey, fallback), c.expected);
        EXPECT_EQ(ShopTimer::HasKey(kKey), c.stored != nullptr);
    }
    engine::PlayerPrefs::SetInt(kKey, 7);
    EXPECT_EQ(ShopTimer::ReadTimestamp(kKey, fallback), fallback);

    ShopTimer::WriteTimestamp(kKey, saved);
    EXPECT_EQ(engine::PlayerPrefs::GetString(kKey), good);
    EXPECT_EQ(ShopTimer::ReadTimestamp(kKey, fallback), saved);
    ShopTimer::RemoveKey(kKey);
    EXPECT_FALSE(ShopTimer::HasKey(kKey));
}

}  // namespace
