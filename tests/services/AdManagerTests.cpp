/*
 * Tests the advertising stack at two depths. AdManagerTest runs the facade, driver and relay over
 * a simulated service that loads and plays in fixed times, so its tests step the runtime and check
 * pauses, payments, attribution events and request counts. NoAdsFlagTest and InterstitialPace
 * derive from it to add the stored flag and the pacing controller. MopubDriver puts in a service
 * that only counts requests and passes on events raised by hand, to check the driver's callback,
 * start-up and retry rules event by event. Tests over the simulated service must call Build before
 * they use the facade.
 */
#include <algorithm>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/AdNetwork.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/EventSystem.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/Screen.h"
#include "engine/Text.h"
#include "game/services/AdEventLine.h"
#include "game/services/AdManager.h"
#include "game/services/Appsflyer.h"
#include "game/services/MopubCommunicator.h"
#include "game/services/MopubEventObject.h"
#include "game/services/Quellan/Config.h"
#include "game/services/Quellan/CrossPromotion.h"
#include "game/services/Quellan/Interstitial.h"
#include "game/shop/NoAdsInfoText.h"
#include "game/world/ObjectPoolingManager.h"
#include "platform/LocalAttributionSdk.h"
#include "platform/SimulatedAdNetwork.h"

namespace {

// Stands in for the staged result panel: counts the multiplier payments.
class FakeResultPanel : public engine::Component {
public:
    int paid = 0;
    void GetGameRewardOverDouble() { ++paid; }
};

// Seconds the simulated service takes to start, to load and to play one advertisement. The waits
// below are sums of these plus a small margin, so that an event due at the end of a wait falls
// inside it.
constexpr double kInit = 0.5;
constexpr double kLoad = 1.0;
constexpr double kShow = 5.0;

// Set-up waits for the call to Build, which lets a test first write preferences or statics that
// the components read as they start, and choose whether loads are filled. Until then the four
// pointers are null.
class AdManagerTest : public ::testing::Test {
protected:
    void Build(bool rewardedFill = true, bool interstitialFill = true) {
        // The runtime takes ownership of the service, so the plain pointer kept here is valid only
        // as long as rt.
        network = &rt.AddSystem(std::make_unique<platform::SimulatedAdNetwork>(
            rt, platform::SimulatedAdNetwork::Options{kInit, kLoad, kShow}));
        network->SetRewardedFill(rewardedFill);
        network->SetInterstitialFill(interstitialFill);
        attribution = &rt.AddSystem(std::make_unique<platform::LocalAttributionSdk>());
        // The facade reaches the result panel by method name, so the fake's payment method is
        // bound under the name that the facade uses. Without this no payment would reach the
        // counter.
        rt.bindings().Bind<FakeResultPanel>(std::string(dw::AdManager::kPlayRewardMethod),
                                            &FakeResultPanel::GetGameRewardOverDouble);
        rt.CreateObject("Pools").AddComponent<dw::ObjectPoolingManager>();
        rt.CreateObject("Appsflyer").AddComponent<dw::Appsflyer>();
        engine::GameObject& mopub = rt.CreateObject("Mopub");
        mopub.AddComponent<dw::MopubCommunicator>();
        mopub.AddComponent<dw::MopubEventObject>();
        engine::GameObject& facadeObject = rt.CreateObject("AdManager");
        facade = &facadeObject.AddComponent<dw::AdManager>();
        // The notice is handed over as a recipe, inactive at first; its text and transform are
        // references to components of its own object.
        facade->noAdsInfoText = {
            .name = "NoAdsInfoText", .active = false, .build = [](engine::GameObject& o) {
                auto& label = o.AddComponent<engine::Text>();
                auto& notice = o.AddComponent<dw::NoAdsInfoText>();
                notice.text = label.RefTo(&label);
                auto& rect = engine::RectTransform::Of(o);
                notice.tr = rect.RefTo(&rect);
            }};
        result = &rt.CreateObject("Result").AddComponent<FakeResultPanel>();
        // The service starts, then a video and an interstitial load.
        rt.RunSeconds(kInit + kLoad + 0.2);
    }

    // Counts the recorded events of exactly this name, so 0 means not reported and 2 means
    // reported twice.
    int Attributed(std::string_view name) const {
        return static_cast<int>(std::count_if(attribution->events().begin(),
                                              attribution->events().end(),
                                              [&](const auto& e) { return e.name == name; }));
    }
    // Counts only notices active in the hierarchy, so one that has been put away but still exists
    // is left out.
    int ActiveNotices() const {
        int n = 0;
        for (auto* notice : rt.FindObjectsOfType<dw::NoAdsInfoText>()) {
            n += notice->gameObject().activeInHierarchy() ? 1 : 0;
        }
        return n;
    }

    // Called while rt is being initialised, before the pointers below have their values, so it
    // must not depend on the fixture's state. The scenes are empty and give a test somewhere to go
    // when it leaves the one its objects were created in.
    static engine::SceneRegistry TwoEmptyScenes() {
        engine::SceneRegistry scenes;
        scenes.Add(0, "Lobby", [](engine::Runtime&) {});
        scenes.Add(1, "Game", [](engine::Runtime&) {});
        return scenes;
    }

    engine::Runtime rt{{.scenes = TwoEmptyScenes()}};
    platform::SimulatedAdNetwork* network = nullptr;
    platform::LocalAttributionSdk* attribution = nullptr;
    // Owned by the runtime and destroyed with its scene; tests that load scene 1 set it to null so
    // that it is not used again.
    dw::AdManager* facade = nullptr;
    FakeResultPanel* result = nullptr;
};

TEST_F(AdManagerTest, FilledVideoPausesTheGameAndPaysOnceAtItsEnd) {
    Build();
    ASSERT_TRUE(dw::MopubCommunicator::instance.Get()->hasVideo());
    // Taken before the show because the load during Build has already counted; the later check is
    // on the difference.
    const int requestsBefore = network->rewardedRequests();

    facade->ShowPlayRewardRv();
    rt.RunFrames(1);
    EXPECT_TRUE(network->isShowing());
    EXPECT_EQ(rt.clock().timeScale(), 0);
    EXPECT_NE(rt.Find("AdPlaceholder"), nullptr);
    EXPECT_EQ(network->secondsLeft(), 5);

    // Four of the five seconds pass unpaid, and the 1.2 s below carry the play time to about 5.2
    // s, past its end. The advertisement runs on although the time scale is 0, so its length
    // cannot be measured in scaled time.
    rt.RunSeconds(kShow - 1);
    EXPECT_EQ(result->paid, 0);
    rt.RunSeconds(1.2);
    EXPECT_FALSE(network->isShowing());
    EXPECT_EQ(rt.clock().timeScale(), 1);
    EXPECT_EQ(result->paid, 1);
    EXPECT_EQ(facade->rvShownCount, 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("rvWatchCount"), 1);
    EXPECT_EQ(Attributed("Dunewarden_ADS_Watch_RV"), 1);
    EXPECT_EQ(Attributed("Dunewarden_ADS_Watch_AD"), 1);
    EXPECT_EQ(network->rewardedRequests(), requestsBefore + 1);

    // Ten more seconds would bring out a late second payment or a placeholder left behind.
    rt.RunSeconds(10);
    EXPECT_EQ(result->paid, 1);
    EXPECT_EQ(rt.Find("AdPlaceholder"), nullptr);
}

TEST_F(AdManagerTest, NoFillRequestsAgainAndShowsTheNoticeWithoutPaying) {
    Build(false);
    const int requestsBefore = network->rewardedRequests();

    // With no video loaded, the call itself both asks for a new one and shows the notice: no frame
    // runs before these checks.
    facade->ShowPlayRewardRv();
    EXPECT_EQ(network->rewardedRequests(), requestsBefore + 1);
    EXPECT_FALSE(network->isShowing());
    EXPECT_EQ(ActiveNotices(), 1);
    rt.RunSeconds(dw::NoAdsInfoText::kRiseSeconds + 0.1);
    EXPECT_EQ(ActiveNotices(), 0);
    EXPECT_EQ(result->paid, 0);
    EXPECT_EQ(facade->rvShownCount, 0);
    EXPECT_TRUE(attribution->events().empty());
}

TEST_F(AdManagerTest, VideoClosedEarlyPaysAndCountsNothing) {
    Build();
    facade->ShowPlayRewardRv();
    // The video is closed 2 s into its 5. A whole play time is run afterwards, so a reward still
    // timed from the start would show up in the count.
    rt.RunSeconds(2);
    network->CloseEarly();
    EXPECT_FALSE(network->isShowing());
    EXPECT_EQ(rt.clock().timeScale(), 1);
    rt.RunSeconds(kShow);
    EXPECT_EQ(result->paid, 0);
    EXPECT_EQ(facade->rvShownCount, 0);
    EXPECT_EQ(Attributed("Dunewarden_ADS_Watch_RV"), 0);
}

TEST_F(AdManagerTest, TheThirdVideoOnTheInstallIsReportedOnce) {
    // Two earlier views are stored, so the first pass raises the count to 3 and reports the
    // milestone, and the second raises it to 4 and does not.
    engine::PlayerPrefs::SetInt("rvWatchCount", 2);
    Build();
    for (int i = 0; i < 2; ++i) {
        facade->ShowPlayRewardRv();
        // 5 s of play, 1 s of loading and a margin make 6.5 s, so the next video is ready for the
        // second pass.
        rt.RunSeconds(kShow + kLoad + 0.5);
    }
    EXPECT_EQ(result->paid, 2);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("rvWatchCount"), 4);
    EXPECT_EQ(Attributed("Dunewarden_ADS_Watch_3time"), 1);
    EXPECT_EQ(Attributed("Dunewarden_ADS_Watch_RV"), 2);
}

TEST_F(AdManagerTest, InterstitialReportsOnceAndRequestsTheNext) {
    Build();
    const int requestsBefore = network->interstitialRequests();
    facade->ShowPlayEndIs();
    rt.RunFrames(1);
    EXPECT_TRUE(network->isShowing());
    EXPECT_EQ(rt.clock().timeScale(), 0);
    // Reported while the advertisement is still up. The same count is checked again after it
    // closes, so the dismissal must not report a second time.
    EXPECT_EQ(Attributed("Dunewarden_ADS_Watch_IS"), 1);

    rt.RunSeconds(kShow + 0.2);
    EXPECT_FALSE(network->isShowing());
    EXPECT_EQ(rt.clock().timeScale(), 1);
    EXPECT_EQ(Attributed("Dunewarden_ADS_Watch_IS"), 1);
    EXPECT_EQ(Attributed("Dunewarden_ADS_Watch_AD"), 1);
    // One from the facade's result routine, one from the dismissal.
    EXPECT_EQ(network->interstitialRequests(), requestsBefore + 2);
    EXPECT_EQ(facade->rvShownCount, 0);
}

TEST_F(AdManagerTest, FailedInterstitialLoadsAreRetriedEveryFiveSeconds) {
    Build(true, false);
    const int requestsBefore = network->interstitialRequests();
    // Build ends about 0.2 s after the first load has failed, so three intervals and a margin
    // cover exactly three retries. A failed retry must not start a second routine beside the
    // first, or the difference would pass 3.
    rt.RunSeconds(3 * dw::MopubCommunicator::kInterstitialRetrySeconds + 0.1);
    EXPECT_EQ(network->interstitialRequests(), requestsBefore + 3);
    EXPECT_TRUE(dw::MopubCommunicator::instance.Get()->isIsCheckerOn);

    network->SetInterstitialFill(true);
    // One whole interval plus one load time, so a request made after the fill was switched on has
    // time to succeed.
    rt.RunSeconds(dw::MopubCommunicator::kInterstitialRetrySeconds + kLoad + 0.1);
    EXPECT_FALSE(dw::MopubCommunicator::instance.Get()->isIsCheckerOn);
    const int settled = network->interstitialRequests();
    // Three more intervals would add three requests if the retry routine were still running.
    rt.RunSeconds(3 * dw::MopubCommunicator::kInterstitialRetrySeconds);
    EXPECT_EQ(network->interstitialRequests(), settled);
}

TEST_F(AdManagerTest, InterstitialAskedForWithNoneLoadedWaitsForTheNextEnd) {
    Build(true, false);
    facade->ShowPlayEndIs();
    EXPECT_FALSE(network->isShowing());
    // The next failed retry ends the pending request unseen: it is not
    // reported, and it asks for the next one.
    const int requests = network->interstitialRequests();
    // One interval until the retry and one more second until its load fails.
    rt.RunSeconds(dw::MopubCommunicator::kInterstitialRetrySeconds + kLoad + 0.1);
    EXPECT_EQ(Attributed("Dunewarden_ADS_Watch_IS"), 0);
    EXPECT_EQ(Attributed("Dunewarden_ADS_Watch_AD"), 0);
    EXPECT_GT(network->interstitialRequests(), requests);
}

TEST_F(AdManagerTest, PlaceholderOutlastsTheSceneChangeThatFollowsARunEnd) {
    Build();
    facade->ShowPlayEndIs();
    ASSERT_TRUE(network->isShowing());
    // The show is reported at the next frame, while the run's scene fades.
    rt.RunFrames(1);
    // This destroys the facade while the advertisement plays. The placeholder, the pause and the
    // report already made must all outlast it.
    rt.LoadScene(1);
    rt.RunFrames(3);
    facade = nullptr;  // went with the scene
    EXPECT_TRUE(network->isShowing());
    EXPECT_NE(rt.Find("AdPlaceholder"), nullptr);
    EXPECT_EQ(rt.clock().timeScale(), 0);
    EXPECT_EQ(Attributed("Dunewarden_ADS_Watch_IS"), 1);

    rt.RunSeconds(kShow);
    EXPECT_FALSE(network->isShowing());
    EXPECT_EQ(rt.Find("AdPlaceholder"), nullptr);
    EXPECT_EQ(rt.clock().timeScale(), 1);
}

TEST_F(AdManagerTest, PlaceholderTakesTheTouchesMeantForTheGame) {
    Build();
    engine::GameObject& ui = rt.CreateObject("GameCanvas");
    ui.AddComponent<engine::Canvas>().Fit();
    engine::GameObject& buttonObject = rt.CreateObject("Button", &ui.transform());
    // Anchors at opposite corners with no extra size stretch the button over the whole canvas, so
    // a tap at the centre of the screen hits it.
    auto& rect = engine::RectTransform::Of(buttonObject);
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    rect.sizeDelta = {0, 0};
    buttonObject.AddComponent<engine::Image>();
    int clicks = 0;
    buttonObject.AddComponent<engine::Button>().onClick.AddListener([&] { ++clicks; });
    auto& events = engine::EventSystem::Of(rt);
    const engine::Vec2 centre{engine::Screen::width() / 2.0f, engine::Screen::height() / 2.0f};
    // Press and release fall in different frames, and each gets a frame to take effect.
    auto tap = [&] {
        events.PointerDown(centre);
        rt.Tick(1.0 / 60);
        events.PointerUp(centre);
        rt.Tick(1.0 / 60);
    };
    // This first tap proves that the button can be reached; without it, an unchanged count under
    // the placeholder would prove nothing.
    tap();
    ASSERT_EQ(clicks, 1);

    facade->ShowPlayRewardRv();
    tap();
    EXPECT_EQ(clicks, 1);
    rt.RunSeconds(kShow);
    tap();
    EXPECT_EQ(clicks, 2);
}

// Runs one body with the stored flag off and on. The skipping is done by the test, in the caller's
// place, and not by the facade.
class NoAdsFlagTest : public AdManagerTest, public ::testing::WithParamInterface<bool> {};

TEST_P(NoAdsFlagTest, FacadeLoadsTheFlagAtItsFirstFrame) {
    // Written before Build, since the facade loads the flag in its first frame and that frame runs
    // inside Build.
    engine::PlayerPrefs::SetBool("NoAds", GetParam());
    Build();
    EXPECT_EQ(dw::AdManager::IsNoAds(), GetParam());
    // Callers skip every advertisement with the flag set.
    if (!dw::AdManager::IsNoAds()) {
        facade->ShowPlayRewardRv();
    }
    // Lets the video finish, and its pause with it, before the interstitial is asked for. With the
    // flag set this is idle time that keeps both cases on the same timeline.
    rt.RunSeconds(kShow + kLoad + 0.5);
    if (!dw::AdManager::IsNoAds()) {
        facade->ShowPlayEndIs();
    }
    rt.RunSeconds(kShow + 0.5);
    EXPECT_EQ(result->paid, GetParam() ? 0 : 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("rvWatchCount"), GetParam() ? 0 : 1);
    EXPECT_EQ(Attributed("Dunewarden_ADS_Watch_IS"), GetParam() ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Flag, NoAdsFlagTest, ::testing::Bool());

// --- The end-of-run interstitial at the maker library's pace -----------------

struct PaceCase {
    const char* name;
    // Seconds that must pass before an interstitial may show; in the cases below -1 blocks them
    // altogether and 0 holds none back.
    int interval;
    // Whether each of two run ends in a row, 12 s after start-up, shows one.
    std::vector<bool> shown;
};

class InterstitialPace : public AdManagerTest, public ::testing::WithParamInterface<PaceCase> {
protected:
    // The library's controller with its pacing, at the interval given.
    void AddPacing(int interval) {
        dw::Quellan::Config::GAME_ID = 7;
        auto& root = rt.CreateObject("CrossPromotion");
        pacing = &rt.CreateObject("Interstitial", &root.transform())
                      .AddComponent<dw::Quellan::Interstitial>();
        pacing->setInterval(interval);
        // The controller finds its pacing when it is created.
        root.AddComponent<dw::Quellan::CrossPromotion>();
        rt.RunFrames(1);
    }
    // One run end: whether an interstitial showed; then it plays out.
    bool RunEnd() {
        facade->ShowPlayEndIs();
        // Read straight after the call, as the simulated service opens the advertisement within
        // it. The 6.5 s that follow let it end and the next one load, so a second run end is held
        // back by the pacing alone.
        const bool shown = network->isShowing();
        rt.RunSeconds(kShow + kLoad + 0.5);
        return shown;
    }
    // Both values are static and outlive the runtime. Left set, they could carry this test's
    // pacing into later tests in the same process.
    void TearDown() override {
        dw::Quellan::CrossPromotion::instance = {};
        dw::Quellan::Config::GAME_ID = -1;
    }

    dw::Quellan::Interstitial* pacing = nullptr;
};

TEST_P(InterstitialPace, RunEndsShowOnlyOnceTheIntervalHasPassed) {
    Build();
    AddPacing(GetParam().interval);
    // With an interval of 10 the first run end comes more than 12 s after start-up and shows one;
    // the second comes 6.5 s later, inside the interval, and does not. With 60 both fall short, at
    // about 14 s and 20 s.
    rt.RunSeconds(12);
    std::vector<bool> shown;
    shown.push_back(RunEnd());
    shown.push_back(RunEnd());
    EXPECT_EQ(shown, GetParam().shown);
    // Reports must match what was seen: a run end held back by the pacing leaves no attribution
    // event.
    const int seen = static_cast<int>(std::count(shown.begin(), shown.end(), true));
    EXPECT_EQ(Attributed("Dunewarden_ADS_Watch_IS"), seen);
    EXPECT_EQ(Attributed("Dunewarden_ADS_Watch_AD"), seen);
}

// The last argument names each instance after its case. Googletest wants such names to be unique
// and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Intervals, InterstitialPace,
                         ::testing::Values(PaceCase{"Never", -1, {false, false}},
                                           PaceCase{"Always", 0, {true, true}},
                                           PaceCase{"PassedOnceThenWithin", 10, {true, false}},
                                           PaceCase{"NotYetPassed", 60, {false, false}}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// Declared with TEST_F on a parameterized fixture, so it runs once and must not call GetParam.
TEST_F(InterstitialPace, AnInterstitialEndedUnseenLeavesThePaceAsItWas) {
    Build(true, false);
    AddPacing(10);
    rt.RunSeconds(12);
    // Only an interstitial that was seen may move this stamp. If the failed one moved it, the
    // interval of 10 would begin again and the showable check, about 6 s later, would fail.
    const float stamp = pacing->lastShowTimeSec;
    facade->ShowPlayEndIs();
    EXPECT_FALSE(network->isShowing());
    // The retry's failure ends the pending request with false.
    rt.RunSeconds(dw::MopubCommunicator::kInterstitialRetrySeconds + kLoad + 0.1);
    EXPECT_EQ(pacing->lastShowTimeSec, stamp);
    EXPECT_TRUE(dw::Quellan::CrossPromotion::isInterstitialShowable());
    EXPECT_EQ(Attributed("Dunewarden_ADS_Watch_IS"), 0);
}

// No frame runs between the show and the scene change, unlike in the placeholder test, so the
// report finds its facade gone. The advertisement still plays to its end; only the outcome is
// dropped.
TEST_F(AdManagerTest, AnOutcomeForAFacadeWhoseSceneIsGoneIsDroppedAndLogged) {
    Build();
    engine::LogCapture log;
    facade->ShowPlayEndIs();
    ASSERT_TRUE(network->isShowing());
    // The scene goes before the service reports the show.
    rt.LoadScene(1);
    facade = nullptr;
    rt.RunSeconds(kShow + 0.5);
    EXPECT_EQ(Attributed("Dunewarden_ADS_Watch_IS"), 0);
    EXPECT_TRUE(log.Contains("interstitial ended after its scene; dropped"));
}

TEST_F(AdManagerTest, TheTestVideoCountsAndReportsButPaysAndRequestsNothing) {
    Build();
    const int requests = network->rewardedRequests();
    facade->test_rv();
    ASSERT_TRUE(network->isShowing());
    rt.RunSeconds(kShow + 0.5);
    EXPECT_EQ(result->paid, 0);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("rvWatchCount"), 1);
    EXPECT_EQ(Attributed("Dunewarden_ADS_Watch_RV"), 1);
    EXPECT_EQ(Attributed("Dunewarden_ADS_Watch_AD"), 1);
    EXPECT_EQ(network->rewardedRequests(), requests) << "no next video asked for";
    // Brings up the notice directly, with no failed video before it.
    facade->test_popup();
    EXPECT_EQ(ActiveNotices(), 1);
}

TEST_F(AdManagerTest, TheDriverLoadsThreePluginsAndTheBannerFailsWithoutAUnit) {
    // The consent flag is static: it is saved, cleared while the driver starts inside Build, and
    // put back before any check runs.
    const bool agreed = dw::Quellan::CrossPromotion::hasAgreed;
    dw::Quellan::CrossPromotion::hasAgreed = false;
    Build();
    dw::Quellan::CrossPromotion::hasAgreed = agreed;
    // Vectors compare element by element, so this also fixes the order in which the driver loads
    // its plugins.
    EXPECT_EQ(network->pluginsLoaded(),
              (std::vector<std::string>{"video", "banner", "interstitial"}));
    EXPECT_FALSE(network->locationSupport()) << "no consent when the driver started";
    engine::LogCapture log;
    dw::MopubCommunicator::instance->showBanner();
    rt.RunFrames(2);
    EXPECT_FALSE(network->bannerShown());
    EXPECT_TRUE(log.Contains("OnAdFailedEvent: Invalid ad unit id."));
}

// --- The driver against a service whose events the test raises by hand --------

// Counts the driver's requests and hands the test the subscribed handlers.
class ScriptedAdNetwork final : public engine::AdNetwork {
public:
    void Initialize(std::string_view) override { ++initializations; }
    void EnableLocationSupport(bool) override {}
    void LoadRewardedVideoPluginsForAdUnits(std::span<const std::string>) override {}
    void LoadBannerPluginsForAdUnits(std::span<const std::string>) override {}
    void LoadInterstitialPluginsForAdUnits(std::span<const std::string>) override {}
    void CreateBanner(std::string_view) override {}
    void ShowBanner(std::string_view, bool) override {}
    void RequestRewardedVideo(std::string_view, double, double) override { ++videoRequests; }
    // A video counts as ready at all times, so a show request is not turned away for lack of one.
    bool HasRewardedVideo(std::string_view) const override { return true; }
    void ShowRewardedVideo(std::string_view) override { ++videoShows; }
    void RequestInterstitialAd(std::string_view) override { ++interstitialRequests; }
    void ShowInterstitialAd(std::string_view) override { ++interstitialShows; }
    // The list only grows, so a relay that subscribes again is called twice for each event.
    void Subscribe(Handler handler) override { handlers.push_back(std::move(handler)); }

    // Runs the handlers before it returns, so a test can check the result on its next line. A
    // handler must not subscribe meanwhile: growing the vector could invalidate the loop that
    // walks it.
    void Raise(engine::AdEventType type) {
        const engine::AdEvent event{.type = type, .adUnitId = "unit"};
        for (const Handler& handler : handlers) {
            handler(event);
        }
    }

    std::vector<Handler> handlers;
    int initializations = 0;
    int videoRequests = 0;
    int videoShows = 0;
    int interstitialRequests = 0;
    int interstitialShows = 0;
};

// The service is added before the driver and relay, and one frame then runs so that the driver has
// initialised it and the relay passes events on. No event has been raised by then, so the request
// counts start at 0.
class MopubDriver : public ::testing::Test {
protected:
    MopubDriver() {
        network = &rt.AddSystem(std::make_unique<ScriptedAdNetwork>());
        engine::GameObject& mopub = rt.CreateObject("Mopub");
        driver = &mopub.AddComponent<dw::MopubCommunicator>();
        relay = &mopub.AddComponent<dw::MopubEventObject>();
        rt.RunFrames(1);
    }
    engine::Runtime rt{{}};
    ScriptedAdNetwork* network = nullptr;
    dw::MopubCommunicator* driver = nullptr;
    dw::MopubEventObject* relay = nullptr;
};

TEST_F(MopubDriver, OnlyTheFirstReadyReportRequestsTheFirstAdvertisements) {
    ASSERT_EQ(network->initializations, 1);
    ASSERT_EQ(network->handlers.size(), 1u);
    network->Raise(engine::AdEventType::SdkInitialized);
    EXPECT_TRUE(driver->initEnded);
    EXPECT_EQ(network->videoRequests, 1);
    EXPECT_EQ(network->interstitialRequests, 1);
    // A repeated ready report must leave both counts at 1, or start-up would ask for the same
    // advertisements twice.
    network->Raise(engine::AdEventType::SdkInitialized);
    EXPECT_EQ(network->videoRequests, 1);
    EXPECT_EQ(network->interstitialRequests, 1);
}

TEST_F(MopubDriver, AnInterstitialEndsItsPendingCallbackOnceAtItsFirstEndingEvent) {
    std::vector<bool> results;
    driver->showInterstitial([&](bool shown) { results.push_back(shown); });
    EXPECT_EQ(network->interstitialShows, 1);
    network->Raise(engine::AdEventType::InterstitialClicked);
    EXPECT_TRUE(results.empty()) << "a click ends nothing";
    // Whichever of these two events runs the callback, the other must find nothing pending; a
    // second run would add another entry to the results.
    network->Raise(engine::AdEventType::InterstitialShown);
    network->Raise(engine::AdEventType::InterstitialDismissed);
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(network->interstitialRequests, 1) << "the dismissal asks for the next one";
}

TEST_F(MopubDriver, ANewShowRequestReplacesThePendingCallbackWithoutRunningIt) {
    int first = 0;
    std::vector<bool> second;
    driver->showInterstitial([&](bool) { ++first; });
    driver->showInterstitial([&](bool shown) { second.push_back(shown); });
    // Both events mean that the interstitial was not seen, yet only one false may be delivered,
    // and only to the newer callback.
    network->Raise(engine::AdEventType::InterstitialExpired);
    network->Raise(engine::AdEventType::InterstitialFailed);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, std::vector<bool>{false});

    int rewards = 0;
    driver->showVideo([&] { ++rewards; });
    // The weights tell the outcomes apart: 10 is the newer callback once, 11 would mean that both
    // ran, and 20 that the newer one ran twice.
    driver->showVideo([&] { rewards += 10; });
    network->Raise(engine::AdEventType::RewardedVideoReceivedReward);
    network->Raise(engine::AdEventType::RewardedVideoReceivedReward);
    EXPECT_EQ(rewards, 10) << "the newer callback, once";
    EXPECT_EQ(network->videoShows, 2);
}

// No frame runs on this second runtime. The relay is already subscribed and writes its log line,
// but does not yet drive the communicator, so initEnded and the request count stay as they were.
TEST_F(MopubDriver, EventsBeforeTheRelaysFirstFrameAreLoggedAndDropped) {
    engine::Runtime fresh{{}};
    auto& net = fresh.AddSystem(std::make_unique<ScriptedAdNetwork>());
    engine::GameObject& mopub = fresh.CreateObject("Mopub");
    auto& early = mopub.AddComponent<dw::MopubCommunicator>();
    mopub.AddComponent<dw::MopubEventObject>();
    engine::LogCapture log;
    net.Raise(engine::AdEventType::SdkInitialized);
    EXPECT_TRUE(log.Contains("OnSdkInitializedEvent: unit"));
    EXPECT_FALSE(early.initEnded);
    EXPECT_EQ(net.videoRequests, 0);
}

TEST_F(MopubDriver, ARelayEnabledTwiceHandlesEveryEventTwiceYetRunsACallbackOnce) {
    // Switching the object off and on subscribes the relay again while its first handler stays,
    // which makes two.
    relay->gameObject().SetActive(false);
    relay->gameObject().SetActive(true);
    ASSERT_EQ(network->handlers.size(), 2u);
    int rewards = 0;
    driver->showVideo([&] { ++rewards; });
    network->Raise(engine::AdEventType::RewardedVideoReceivedReward);
    EXPECT_EQ(rewards, 1);

    network->Raise(engine::AdEventType::SdkInitialized);
    EXPECT_EQ(network->videoRequests, 1);
    EXPECT_EQ(network->interstitialRequests, 1);

    // One request from start-up plus two for the dismissal makes 3.
    network->Raise(engine::AdEventType::InterstitialDismissed);
    EXPECT_EQ(network->interstitialRequests, 3) << "a dismissal heard twice asks twice";

    // The failure is heard twice as well, but only one retry routine may start, so one interval
    // takes the count from 3 to 4 and not to 5.
    network->Raise(engine::AdEventType::InterstitialFailed);
    EXPECT_TRUE(driver->isIsCheckerOn);
    rt.RunSeconds(dw::MopubCommunicator::kInterstitialRetrySeconds + 0.05);
    EXPECT_EQ(network->interstitialRequests, 4) << "one retry routine";
    network->Raise(engine::AdEventType::InterstitialLoaded);
    EXPECT_FALSE(driver->isIsCheckerOn);
    rt.RunSeconds(2 * dw::MopubCommunicator::kInterstitialRetrySeconds);
    EXPECT_EQ(network->interstitialRequests, 4) << "a load stops the retries";
}

TEST(AdEventLine, EachEventIsLoggedUnderItsHandlersName) {
    using T = engine::AdEventType;
    // Pairs an event with the exact line expected for it. Failed interstitials and videos show the
    // error text in place of the unit id, so "u1" is absent from their lines.
    struct Case {
        engine::AdEvent event;
        const char* line;
    };
    const Case cases[] = {
        {{.type = T::SdkInitialized, .adUnitId = "u1"}, "OnSdkInitializedEvent: u1"},
        {{.type = T::InterstitialFailed, .adUnitId = "u1", .error = "No fill."},
         "OnInterstitialFailedEvent: No fill."},
        {{.type = T::RewardedVideoFailed, .adUnitId = "u1", .error = "Timeout"},
         "OnRewardedVideoFailedEvent: Timeout"},
        {{.type = T::BannerLoaded, .adUnitId = "b", .height = 50}, "OnAdLoadedEvent: b height: 50"},
        {{.type = T::BannerFailed, .adUnitId = "b", .error = "gone"}, "OnAdFailedEvent: bgone"},
        {{.type = T::RewardedVideoReceivedReward, .adUnitId = "v", .label = "coin", .amount = 1.5f},
         "OnRewardedVideoReceivedRewardEvent for ad unit id v currency:coin amount:1.5"},
        {{.type = T::InterstitialDismissed, .adUnitId = "i"}, "OnInterstitialDismissedEvent: i"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(dw::AdEventLine(c.event), c.line);
    }
}

}  // namespace
