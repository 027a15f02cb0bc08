/*
 * Plays the lobby's gold-key offer in the real binary under a scripted clock and follows its
 * count, label, wallet and saved prefs from dump to dump. The first test spends the cycle of three
 * videos, checks that the cooldown starts, and moves the clock past its end. The second splits a
 * cooldown over two launches that share one store, so the saved next time has to carry it. Labels
 * are turned into seconds so that they can be checked against ranges, as the clock keeps running
 * between steps.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/app/BinaryRun.h"

namespace {

using dw::testing::BinaryRun;
using dw::testing::HasActiveObject;

// A player with two gold keys opens the lobby's gold-key offer from its
// button, watches the three videos of the cycle (the simulated network
// fills each a second after the last and shows it for 5 s), closes the
// panel with the back key and comes back six hours later.
constexpr const char* kThreeVideos =
    "pref set Tutorial bool true\n"
    "pref set GoldKeyCount int 2\n"
    "clock 2026-12-27T10:00:00+09:00\n"
    "until-scene 1\n"
    "wait 1\n"
    "tap TitleManager::TapToStart\n"
    "wait 2.5\n"
    "dump {dir}/lobby.json\n"
    "tap GoldKeyAdButton\n"
    "wait 1\n"
    "dump {dir}/open.json\n"
    "tap GoldKeyAdWatchButton\n"
    "wait 1\n"
    "dump {dir}/video.json\n"
    "wait 4.5\n"
    "dump {dir}/one.json\n"
    "wait 1\n"
    "tap GoldKeyAdWatchButton\n"
    "wait 6\n"
    "tap GoldKeyAdWatchButton\n"
    "wait 5.2\n"
    "dump {dir}/three.json\n"
    "wait 3\n"
    "dump {dir}/counting.json\n"
    "tap GoldKeyAdWatchButton\n"
    "wait 1\n"
    "dump {dir}/spent.json\n"
    "key Escape down\n"
    "key Escape up\n"
    "wait 1\n"
    "dump {dir}/closed.json\n"
    "clock 2026-12-27T16:01:00+09:00\n"
    "wait 2.5\n"
    "dump {dir}/later.json\n";

// Seconds of an "H:MM:SS" label, or -1.
long long Seconds(const nlohmann::json& label) {
    int h = 0;
    int m = 0;
    int s = 0;
    // All three fields must be read. "5:59:57" gives 5, 59 and 57, while "3/3" stops at the slash
    // after one field and so gives -1.
    if (!label.is_string() ||
        std::sscanf(label.get<std::string>().c_str(), "%d:%2d:%2d", &h, &m, &s) != 3) {
        return -1;
    }
    // "5:59:57" becomes 18000 + 3540 + 57 = 21597.
    return h * 3600LL + m * 60LL + s;
}

class GoldKeyAdRun : public ::testing::Test, protected BinaryRun {};

TEST_F(GoldKeyAdRun, ThreeVideosPayThreeKeysThenTheOfferCountsDownSixHours) {
    ASSERT_EQ(RunScript(kThreeVideos), 0) << Errors();
    EXPECT_EQ(GameErrors().find("[error]"), std::string::npos) << GameErrors();

    const auto lobby = Dump("lobby");
    ASSERT_FALSE(lobby.is_discarded());
    EXPECT_EQ(lobby["goldKeyAd"]["remain"], 3);
    EXPECT_EQ(lobby["goldKeyAd"]["label"], "3/3");
    EXPECT_EQ(lobby["goldKeyAd"]["open"], false);
    EXPECT_TRUE(HasActiveObject(lobby, "GoldKeyAdButton"));
    EXPECT_EQ(lobby["wallet"]["goldKey"], 2);

    const auto open = Dump("open");
    ASSERT_FALSE(open.is_discarded());
    EXPECT_EQ(open["goldKeyAd"]["open"], true);
    EXPECT_EQ(open["goldKeyAd"]["question"], "Watch a video to get a gold key?");
    EXPECT_EQ(open["goldKeyAd"]["info"], "My Gold Keys");
    EXPECT_EQ(open["goldKeyAd"]["keys"], "2");

    const auto video = Dump("video");
    ASSERT_FALSE(video.is_discarded());
    EXPECT_TRUE(HasActiveObject(video, "AdPlaceholder"));
    // One second into a five-second video nothing has changed yet: the claim is used and the key
    // paid only once the video has ended.
    EXPECT_EQ(video["goldKeyAd"]["remain"], 3);
    EXPECT_EQ(video["wallet"]["goldKey"], 2);

    const auto one = Dump("one");
    ASSERT_FALSE(one.is_discarded());
    EXPECT_FALSE(HasActiveObject(one, "AdPlaceholder"));
    EXPECT_EQ(one["goldKeyAd"]["remain"], 2);
    EXPECT_EQ(one["goldKeyAd"]["label"], "2/3");
    EXPECT_EQ(one["wallet"]["goldKey"], 3);
    EXPECT_EQ(one["prefs"]["GoldKeyCount"], 3);
    EXPECT_EQ(one["prefs"]["RemainGoldKeyAdCount"], 2);
    // The cooldown belongs to the whole cycle, so it does not run while claims are left.
    EXPECT_EQ(one["shopTimer"]["goldKey"]["running"], false);

    const auto three = Dump("three");
    ASSERT_FALSE(three.is_discarded());
    EXPECT_EQ(three["goldKeyAd"]["remain"], 0);
    EXPECT_EQ(three["wallet"]["goldKey"], 5);
    // The dump comes about 0.2 s after the third video ends, early enough for the label to show
    // the full six hours.
    EXPECT_EQ(three["goldKeyAd"]["label"], "6:00:00");
    EXPECT_EQ(three["goldKeyAd"]["countdown"], true);
    EXPECT_EQ(three["shopTimer"]["goldKey"]["remainSeconds"], 6 * 3600);
    EXPECT_EQ(three["shopTimer"]["goldKey"]["running"], true);
    // Kept to compare with the value saved after the restore.
    const auto saved = three["prefs"]["goldKeyNextTime"];
    ASSERT_TRUE(saved.is_string());
    EXPECT_EQ(saved, three["shopTimer"]["goldKey"]["nextTime"]);

    const auto counting = Dump("counting");
    ASSERT_FALSE(counting.is_discarded());
    const long long left = Seconds(counting["goldKeyAd"]["label"]);
    EXPECT_LT(left, 6 * 3600);
    // Three seconds after the full label, 21596 to 21599 is accepted. The lower bound also rejects
    // the -1 of a label that is not a time.
    EXPECT_GE(left, 6 * 3600 - 4);
    EXPECT_EQ(counting["goldKeyAd"]["keys"], "5");

    // A press with nothing left shows no video and pays nothing.
    const auto spent = Dump("spent");
    ASSERT_FALSE(spent.is_discarded());
    // The wait after this tap is the same second after which the first video was already showing,
    // so a video started by mistake would be seen.
    EXPECT_FALSE(HasActiveObject(spent, "AdPlaceholder"));
    EXPECT_EQ(spent["wallet"]["goldKey"], 5);
    EXPECT_EQ(spent["goldKeyAd"]["remain"], 0);

    const auto closed = Dump("closed");
    ASSERT_FALSE(closed.is_discarded());
    EXPECT_EQ(closed["goldKeyAd"]["open"], false);

    // Six hours on the cycle is back, and the key holds the next moment;
    // the tick after the restore counts toward it.
    const auto later = Dump("later");
    ASSERT_FALSE(later.is_discarded());
    // The waits before the third payment add up to more than 20 seconds, so the cooldown ends some
    // way past 16:00:00; the script moves the clock to 16:01:00 to be beyond it.
    EXPECT_EQ(later["goldKeyAd"]["remain"], 3);
    EXPECT_EQ(later["goldKeyAd"]["label"], "3/3");
    EXPECT_EQ(later["goldKeyAd"]["countdown"], false);
    EXPECT_EQ(later["prefs"]["RemainGoldKeyAdCount"], 3);
    // The restore gives back the claims, not keys: the wallet stays at 5.
    EXPECT_EQ(later["wallet"]["goldKey"], 5);
    EXPECT_NE(later["prefs"]["goldKeyNextTime"], saved);
    EXPECT_EQ(later["prefs"]["goldKeyNextTime"], later["shopTimer"]["goldKey"]["nextTime"]);
    const long long fresh = later["shopTimer"]["goldKey"]["remainSeconds"].get<long long>();
    // The new moment lies six hours after the restore, and the script waits 2.5 s, so 21598 to
    // 21600 seconds may remain.
    EXPECT_LE(fresh, 6 * 3600);
    EXPECT_GT(fresh, 6 * 3600 - 3);
}

// The count saved at 0 with its next time: the next launch shows the
// countdown from its first frame and restores when the moment passes.
TEST_F(GoldKeyAdRun, ACooldownRunningAtQuitGoesOnAtTheNextLaunch) {
    // Only the spent count is seeded, with no next time, so this launch has to start the cooldown
    // itself and save its end.
    const std::string first =
        "pref set Tutorial bool true\n"
        "pref set RemainGoldKeyAdCount int 0\n"
        "clock 2026-12-27T10:00:00+09:00\n"
        "until-scene 1\n"
        "wait 1\n"
        "dump {dir}/first.json\n";
    ASSERT_EQ(RunScript(first), 0) << Errors();
    const auto started = Dump("first");
    ASSERT_FALSE(started.is_discarded());
    const long long full = Seconds(started["goldKeyAd"]["label"]);
    EXPECT_LE(full, 6 * 3600);
    EXPECT_GE(full, 6 * 3600 - 3);
    ASSERT_TRUE(started["prefs"]["goldKeyNextTime"].is_string());

    // No prefs are set here: the count and the next time come from the store the first launch
    // wrote. Four of the six hours have gone by, which leaves about 7200 seconds.
    const std::string second =
        "clock 2026-12-27T14:00:00+09:00\n"
        "until-scene 1\n"
        "wait 1\n"
        "dump {dir}/second.json\n"
        "clock 2026-12-27T16:00:30+09:00\n"
        "wait 1.5\n"
        "dump {dir}/third.json\n";
    ASSERT_EQ(RunScript(second), 0) << Errors();
    const auto resumed = Dump("second");
    ASSERT_FALSE(resumed.is_discarded());
    const long long two = Seconds(resumed["goldKeyAd"]["label"]);
    EXPECT_LE(two, 2 * 3600);
    EXPECT_GE(two, 2 * 3600 - 6);
    // An unchanged moment shows that the relaunch went on with the cooldown and did not start a
    // new one.
    EXPECT_EQ(resumed["prefs"]["goldKeyNextTime"], started["prefs"]["goldKeyNextTime"]);
    const auto restored = Dump("third");
    ASSERT_FALSE(restored.is_discarded());
    // The saved moment falls only seconds after 16:00:00, so a clock at 16:00:30 has passed it.
    EXPECT_EQ(restored["goldKeyAd"]["label"], "3/3");
    EXPECT_EQ(restored["prefs"]["RemainGoldKeyAdCount"], 3);
}

}  // namespace
