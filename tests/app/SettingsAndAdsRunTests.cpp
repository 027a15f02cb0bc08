/*
 * Drives the real program through the settings panel, the rate prompt and the end-of-run
 * interstitial, and checks what each leaves in the dumps, the saved prefs and the event log. Two
 * of the tests launch the program twice on one store, because what they check is that the second
 * launch acts on prefs written by the first. The interstitial test stays within one launch and
 * adds a local server, whose answer sets the interval between shows. The shared script pieces
 * depend on place: kStartStage begins in the lobby and ends in scene 2, where kEndRun takes over.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/app/BinaryRun.h"
#include "tests/services/Quellan/QuellanTestServer.h"

namespace {

using nlohmann::json;
using Route = dw::testing::QuellanTestServer::Route;
using dw::testing::HasActiveObject;

class SettingsAndAdsRun : public ::testing::Test, protected dw::testing::BinaryRun {
protected:
    // Every line of the data directory's event log.
    std::vector<json> EventLog() const {
        std::vector<json> lines;
        std::ifstream in(Dir() / "data" / "sdk_events.jsonl");
        for (std::string line; std::getline(in, line);) {
            // A malformed line is kept as a discarded value. Calling value() on it throws, so a
            // damaged log fails the test and does not pass as a shorter one.
            lines.push_back(json::parse(line, nullptr, false));
        }
        return lines;
    }
    std::vector<std::string> Opened() const {
        std::vector<std::string> urls;
        // The vector returned here is bound for the length of the loop, so the references to its
        // entries stay valid.
        for (const json& e : EventLog()) {
            if (e.value("sdk", "") == "browser") {
                // Addresses keep the order of the log, which lets a test compare them with the
                // order of its taps.
                urls.push_back(e["url"]);
            }
        }
        return urls;
    }
    int Attributed(const std::string& name) const {
        // Held in a variable because begin() and end() must come from the same vector; two calls
        // of EventLog() would give iterators into different ones.
        const auto lines = EventLog();
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const json& e) {
            return e.value("name", "") == name;
        }));
    }
};

// Lobby, then stage 1 opened and started.
constexpr const char* kStartStage =
    "tap 621 800\n"
    "wait 0.5\n"
    "tap 621 674\n"
    "until-scene 2\n";
// From a run: options, home (the run ends not cleared), the result's
// lobby button, which asks for the end-of-run interstitial.
constexpr const char* kEndRun =
    "tap OptionButton\n"
    "wait 0.4\n"
    "tap HomeButton\n"
    "wait 1.5\n"
    "tap LobyButton\n"
    "wait 0.3\n";

// The settings panel's switches and links in one launch; the next launch on
// the same store starts with both switches off, in the lobby and in a run.
TEST_F(SettingsAndAdsRun, TheSettingsSwitchesPersistAcrossARestartAndTheLinksAreRecorded) {
    // The four link buttons are tapped in the order in which their addresses are expected later.
    // The credits are opened last and left open, so that closing the settings has to close them as
    // well.
    ASSERT_EQ(RunScript("pref set Tutorial bool true\n"
                        "until-scene 1\n"
                        "wait 1\n"
                        "tap TitleManager::TapToStart\n"
                        "wait 2.5\n"
                        "dump {dir}/first.json\n"
                        "tap SettingButton\n"
                        "wait 0.6\n"
                        "tap SettingBgmButton\n"
                        "tap SettingEsmButton\n"
                        "tap YoutubeButton\n"
                        "tap QuellanButton\n"
                        "tap FacebookButton\n"
                        "tap PlatformButton\n"
                        "tap CreditButton\n"
                        "wait 0.2\n"
                        "dump {dir}/switched.json\n"
                        "tap SettingCloseButton\n"
                        "wait 0.6\n"
                        "dump {dir}/closed.json\n"),
              0)
        << Errors();
    const json first = Dump("first");
    ASSERT_FALSE(first.is_discarded());
    // No switch was written to the store beforehand, so these are the defaults: both on.
    EXPECT_TRUE(first["settings"]["bgmOn"]);
    EXPECT_TRUE(first["settings"]["esmOn"]);
    EXPECT_FALSE(first["settings"]["open"]);
    EXPECT_TRUE(HasActiveObject(first, "SettingButton"));
    const json switched = Dump("switched");
    EXPECT_EQ(switched["settings"]["sprites"]["bgm"], "ButtonLocked");
    EXPECT_FALSE(switched["settings"]["bgmPlayer"]);
    EXPECT_FALSE(switched["settings"]["esmPlayer"]);
    EXPECT_TRUE(switched["settings"]["creditPanel"]);
    // Read while the panel is still open, which shows that a switch is saved when it is tapped and
    // not when the settings close.
    EXPECT_FALSE(switched["prefs"]["IsBgmOn"]);
    EXPECT_FALSE(switched["prefs"]["IsEsmOn"]);
    const json closed = Dump("closed");
    EXPECT_FALSE(closed["settings"]["open"]);
    EXPECT_FALSE(closed["settings"]["creditOn"]) << "the credits close with the settings";
    EXPECT_EQ(Opened(),
              (std::vector<std::string>{"https://www.youtube.com/@QuellanGames",
                                        "https://play.google.com/store/apps/dev?id=quellan",
                                        "https://www.facebook.com/QuellanGames",
                                        "market://details?id=com.quellan.dunewarden"}));

    // No prefs are set this time. The tutorial flag and both switches come from the store the
    // first launch left.
    ASSERT_EQ(RunScript(std::string("until-scene 1\n"
                                    "wait 1\n"
                                    "tap TitleManager::TapToStart\n"
                                    "wait 2.5\n"
                                    "dump {dir}/restart.json\n") +
                        kStartStage + "wait 0.5\ndump {dir}/run.json\n"),
              0)
        << Errors();
    const json restart = Dump("restart");
    EXPECT_FALSE(restart["settings"]["bgmOn"]);
    EXPECT_FALSE(restart["settings"]["esmOn"]);
    EXPECT_FALSE(restart["settings"]["bgmPlayer"]);
    EXPECT_FALSE(restart["settings"]["esmPlayer"]);
    // The locked sprite appears without a tap, so the button is drawn from the saved pref.
    EXPECT_EQ(restart["settings"]["sprites"]["esm"], "ButtonLocked");
    const json run = Dump("run");
    // Confirms that the run was reached. In another scene GameBgm could be missing for a different
    // reason, and the next check would prove nothing.
    EXPECT_EQ(run["scene"], 2);
    EXPECT_FALSE(HasActiveObject(run, "GameBgm")) << "the lobby's switch holds in the run";
}

// Nine saved starts of stage 1: no prompt; the tenth start, then the next
// lobby shows it, and its yes opens the store page.
TEST_F(SettingsAndAdsRun, TheRatePromptComesAfterTheTenthStartAtStageOneAndYesOpensTheStore) {
    // The count is seeded with 9 so that one real start brings it to 10. The dump follows directly
    // on the scene change, so the tenth start is counted when the run begins, not when it ends.
    ASSERT_EQ(RunScript(std::string("pref set Tutorial bool true\n"
                                    "pref set Stage int 1\n"
                                    "pref set PyramidTryCount int 9\n"
                                    "until-scene 1\n"
                                    "wait 1\n"
                                    "tap TitleManager::TapToStart\n"
                                    "wait 2.5\n"
                                    "dump {dir}/nine.json\n") +
                        kStartStage + "dump {dir}/started.json\n"),
              0)
        << Errors();
    EXPECT_FALSE(Dump("nine")["settings"]["rateUs"]);
    EXPECT_EQ(Dump("started")["prefs"]["PyramidTryCount"], 10);

    // The prompt is looked for in a new launch, so the 10 has to come from the store.
    ASSERT_EQ(RunScript("until-scene 1\n"
                        "wait 1\n"
                        "tap TitleManager::TapToStart\n"
                        "wait 2.5\n"
                        "dump {dir}/ten.json\n"
                        "tap RateUsYesButton\n"
                        "wait 0.6\n"
                        "dump {dir}/yes.json\n"),
              0)
        << Errors();
    EXPECT_TRUE(Dump("ten")["settings"]["rateUs"]);
    // Answering yes also closes the prompt, and the list below allows exactly one opened address.
    EXPECT_FALSE(Dump("yes")["settings"]["rateUs"]);
    EXPECT_EQ(Opened(), std::vector<std::string>{"market://details?id=com.quellan.dunewarden"});
}

// Against the local library server with an interval of 20 s: the first run
// ends after the interval and shows an interstitial; the second ends within
// 20 s of that show and shows none. The one show is reported to the
// server's "/ad/i" and to attribution.
TEST_F(SettingsAndAdsRun, RunEndsShowAnInterstitialOnlyOnceTheLibrarysIntervalHasPassed) {
    // Local to this test because the other two need no server. It is declared before the run and
    // lives to the end of the test, so its record can be read once the program has finished.
    dw::testing::QuellanTestServer server;
    ASSERT_TRUE(server.ok());
    // No promotion: its view would cover the lobby's buttons.
    server.Script(Route::Access,
                  {.body = R"({"interstitialInterval":20,"extraData":{"event":"none"}})"});
    const std::string options = "--quellan HOST=" + server.host() + " --quellan CA_PATH='" +
                                server.caPath().string() + "' --quellan GAME_ID=7";
    // The early network wait lets the interval arrive before play begins. The first run then lasts
    // over 20 s. From its lobby tap to the second one the script waits 0.3 + 6 + 0.5 + 1 + 0.4 +
    // 1.5 = 9.7 s plus scene loading, which must stay below 20 for the second run to show nothing.
    // Lengthening these waits could break the test.
    ASSERT_EQ(RunScript(std::string("pref set Tutorial bool true\n"
                                    "pref set Stage int 1\n"
                                    "wait 0.5\n"
                                    "until-network-idle 20\n"
                                    "until-scene 1\n"
                                    "wait 1\n"
                                    "tap TitleManager::TapToStart\n"
                                    "wait 2.5\n") +
                            kStartStage + "wait 20\n" + kEndRun +
                            "dump {dir}/first.json\n"
                            "until-scene 1\n"
                            "wait 6\n"
                            "dump {dir}/back.json\n" +
                            kStartStage + "wait 1\n" + kEndRun +
                            "dump {dir}/second.json\n"
                            "until-scene 1\n"
                            "wait 1\n"
                            "until-network-idle 20\n"
                            "dump {dir}/end.json\n",
                        options),
              0)
        << Errors();
    const json first = Dump("first");
    ASSERT_FALSE(first.is_discarded());
    // Proves that the server's answer was read and its interval stored; without it the later
    // checks could pass or fail on some other interval.
    EXPECT_EQ(first["prefs"]["quellanLastInterval"], 20);
    EXPECT_TRUE(HasActiveObject(first, "AdPlaceholder"));
    // The placeholder is gone again before the second run starts, so one found in the second dump
    // would be a new show and not a leftover.
    EXPECT_FALSE(HasActiveObject(Dump("back"), "AdPlaceholder"));
    EXPECT_FALSE(HasActiveObject(Dump("second"), "AdPlaceholder"));
    EXPECT_EQ(Dump("end")["scene"], 1);

    // One show is logged under two names, once each. A second interstitial would raise both counts
    // to 2.
    EXPECT_EQ(Attributed("Dunewarden_ADS_Watch_IS"), 1);
    EXPECT_EQ(Attributed("Dunewarden_ADS_Watch_AD"), 1);
    // The script waits for an idle network before its last dump, which gives the report of the
    // show time to reach the server before the program ends.
    const auto ads = server.Requests(Route::Ad);
    ASSERT_EQ(ads.size(), 1u);
    EXPECT_NE(ads[0].path.find("/ad/i"), std::string::npos) << ads[0].path;
}

}  // namespace
