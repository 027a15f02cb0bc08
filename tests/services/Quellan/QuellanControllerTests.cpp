/*
 * Tests the promotion controller's states and its helpers for image counting, frame rate and
 * interstitial pacing. Build makes the object tree and records each reported state. The tests then
 * play the part of the network: onPromotionDataLoad starts the image count, and the
 * onEachTextureLoad calls bring it to its end, which moves the controller on. Promotion data and
 * the controller instance are static, so they are shared between tests and have to be reset.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Runtime.h"
#include "engine/Screen.h"
#include "game/services/Quellan/Config.h"
#include "game/services/Quellan/CrossPromotion.h"
#include "game/services/Quellan/Interstitial.h"
#include "game/services/Quellan/PromotionData.h"
#include "game/services/Quellan/SceneChecker.h"
#include "game/services/Quellan/TargetFrameControl.h"
#include "game/services/Quellan/TextureLifeCycle.h"

namespace {

using dw::Quellan::CrossPromotion;
using dw::Quellan::Interstitial;
using dw::Quellan::TextureLifeCycle;
using Status = CrossPromotion::Status;

// A controller with its image counter, pacing and frame-rate control, no
// network: the tests feed it the start sequence's and the views' results.
class ControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        dw::Quellan::Config::GAME_ID = 7;
        dw::Quellan::PromotionData::Clear();
        dw::Quellan::PromotionData::crossPromotionData.gameId = 42;
        // Two addresses mean two images to wait for, which is why the tests report two texture
        // results.
        dw::Quellan::PromotionData::crossPromotionData.resourceUrl = {"a", "b"};
    }
    void TearDown() override { dw::Quellan::PromotionData::Clear(); }

    // Kept apart from SetUp so that a test can set the screen's frame rate before the controller
    // and its helpers exist.
    void Build() {
        auto& root = runtime.CreateObject("CrossPromotion");
        controller = &root.AddComponent<CrossPromotion>();
        counter = &runtime.CreateObject("TextureLifeCycle", &root.transform())
                       .AddComponent<TextureLifeCycle>();
        pacing =
            &runtime.CreateObject("Interstitial", &root.transform()).AddComponent<Interstitial>();
        auto& frames = runtime.CreateObject("TargetFrameControl", &root.transform());
        // The component must not wake before it knows its controller, so the object stays inactive
        // until the reference is set.
        frames.SetActive(false);
        frames.AddComponent<dw::Quellan::TargetFrameControl>().crossPromotion =
            controller->RefTo(controller);
        frames.SetActive(true);
        // Added before the first frame step, so that INIT is among the recorded states.
        controller->onStateChange.emplace_back([this](Status s) { states.push_back(s); });
        runtime.Tick(1.0 / 60.0);
    }

    // Before the runtime: its teardown still reports the DESTROY status.
    std::vector<Status> states;
    engine::Runtime runtime{{}};
    engine::LogCapture log;
    // The runtime owns these three components; the pointers are null until Build has run.
    CrossPromotion* controller = nullptr;
    TextureLifeCycle* counter = nullptr;
    Interstitial* pacing = nullptr;
};

TEST_F(ControllerTest, QueuedShowRunsWhenTheImagesAreInWhateverTheScene) {
    Build();
    std::vector<std::string> queue;
    controller->onLoadData.emplace_back(
        [&](bool b) { queue.push_back(b ? "check:1" : "check:0"); });
    // Queued before any data has arrived, so the request has to wait for the load to end.
    CrossPromotion::addShowAdsToQueue();
    int shown = 0;
    controller->onShow.emplace_back([&] { ++shown; });
    controller->onPromotionDataLoad(true);
    EXPECT_EQ(counter->state, TextureLifeCycle::Status::LOAD);
    EXPECT_EQ(counter->restJob, 2);
    // One of two images is in, so restJob is not yet used up and the controller stays in INIT. The
    // second one completes the load, reports it once through onLoadData and lets the queued show
    // run.
    counter->onEachTextureLoad(true);
    EXPECT_EQ(controller->state, Status::INIT);
    counter->onEachTextureLoad(true);
    EXPECT_EQ(counter->state, TextureLifeCycle::Status::LOAD_ALL);
    EXPECT_EQ(states, (std::vector<Status>{Status::INIT, Status::LOAD_SUCCESS, Status::SHOW}));
    EXPECT_EQ(queue, std::vector<std::string>{"check:1"});
    EXPECT_EQ(shown, 1);
    // hide from SHOW closes; the game's frame rate comes back 2 s later.
    int closed = 0;
    controller->onClose.emplace_back([&] { ++closed; });
    engine::Screen::SetTargetFrameRate(60);
    controller->hide();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(controller->state, Status::HIDE);
}

TEST_F(ControllerTest, AShowAskedForInAnotherSceneShowsNothing) {
    Build();
    controller->sceneChecker->currentLevel = 1;  // the lobby
    controller->show();                          // asked for before the images are in
    EXPECT_TRUE(controller->sceneChecker->didCalledShow());
    controller->sceneChecker->currentLevel = 3;  // another scene loaded since
    controller->onPromotionDataLoad(true);
    counter->onEachTextureLoad(true);
    counter->onEachTextureLoad(true);
    // The request made with show belongs to scene 1, and the scene is now 3, so the load ends
    // without SHOW. A request made with addShowAdsToQueue does not depend on the scene.
    EXPECT_EQ(controller->state, Status::LOAD_SUCCESS);
}

TEST_F(ControllerTest, FailuresHideAndTheImageFailureIsReportedOnce) {
    Build();
    std::vector<bool> queue;
    controller->onLoadData.emplace_back([&](bool b) { queue.push_back(b); });
    controller->onPromotionDataLoad(true);
    counter->onEachTextureLoad(false);
    // The first failed image has already reported false and hidden the promotion; the second must
    // not report again. A failed data load further down is an event of its own and adds the second
    // false.
    counter->onEachTextureLoad(false);
    EXPECT_EQ(queue, std::vector<bool>{false});
    EXPECT_EQ(states.back(), Status::HIDE);
    controller->onPromotionDataLoad(false);
    EXPECT_EQ(queue, (std::vector<bool>{false, false}));
    EXPECT_TRUE(log.Contains("[QUELLAN] E : Could NOT Load Promotion Data."));
}

TEST_F(ControllerTest, HideRestoresTheGamesFrameRateTwoSecondsLater) {
    // Set before Build, because the control remembers the rate it finds and then applies 60.
    engine::Screen::SetTargetFrameRate(30);
    Build();
    EXPECT_EQ(engine::Screen::targetFrameRate(), 60);
    controller->hide();
    // The delay is tested from both sides: at 1.9 s the rate is still 60, and at 1.9 + 0.2 = 2.1 s
    // it is back to 30.
    runtime.RunSeconds(1.9);
    EXPECT_EQ(engine::Screen::targetFrameRate(), 60);
    runtime.RunSeconds(0.2);
    EXPECT_EQ(engine::Screen::targetFrameRate(), 30);
}

TEST_F(ControllerTest, ASecondControllerDestroysItsOwnObject) {
    Build();
    auto& other = runtime.CreateObject("CrossPromotion2").AddComponent<CrossPromotion>();
    // A checked reference is needed because the object is gone after the next frame step, when
    // `other` may no longer be used.
    const auto otherRef = other.RefTo(&other);
    runtime.Tick(1.0 / 60.0);
    EXPECT_EQ(CrossPromotion::instance.Get(), controller);
    EXPECT_FALSE(otherRef);
    EXPECT_EQ(controller->state, Status::INIT);
}

TEST_F(ControllerTest, InterstitialPacing) {
    struct Case {
        int interval;
        double since;  // seconds of real time since the last one
        bool showable;
    };
    // An interval of 0 means no waiting, and -1 blocks interstitials however long ago the last one
    // was. With 111, 100 s is too early and 112 s is enough.
    const std::vector<Case> cases = {
        {0, 0, true}, {-1, 1000, false}, {111, 100, false}, {111, 112, true}, {5, 6, true}};
    Build();
    for (const auto& c : cases) {
        pacing->setInterval(c.interval);
        // Restarts the measured time, so the seconds run for earlier cases do not count towards
        // this one.
        CrossPromotion::reportShowInterstitial();
        runtime.RunSeconds(c.since, 0.5);
        EXPECT_EQ(CrossPromotion::isInterstitialShowable(), c.showable)
            << c.interval << " after " << c.since;
        // Each accepted interval is saved at once, -1 included.
        EXPECT_EQ(engine::PlayerPrefs::GetInt("quellanLastInterval"), c.interval);
    }
}

TEST(QuellanPacing, SavedIntervalIsReadAndWithoutControllerEverythingIsShowable) {
    engine::Runtime runtime{{}};
    engine::LogCapture log;
    // The instance is static and may still refer to an earlier test's controller. With none, the
    // question is answered with true and a log line, so the game's own interstitials are not held
    // back.
    CrossPromotion::instance = {};
    EXPECT_TRUE(CrossPromotion::isInterstitialShowable());
    EXPECT_TRUE(log.Contains("CrossPromotion is null. isInterstitialShowable return true."));
    engine::PlayerPrefs::SetInt("quellanLastInterval", 40);
    auto& a = runtime.CreateObject("Interstitial").AddComponent<Interstitial>();
    EXPECT_EQ(a.interval, 40);
    // The saved value is read when the component is added. -9 is below the lowest accepted value,
    // -1, so the default of 111 is used; `a` already exists and keeps its 40.
    engine::PlayerPrefs::SetInt("quellanLastInterval", -9);  // damaged
    auto& b = runtime.CreateObject("Interstitial").AddComponent<Interstitial>();
    EXPECT_EQ(b.interval, 111);
    // A refused interval leaves the current one as it was.
    a.setInterval(-2);
    EXPECT_EQ(a.interval, 40);
}

}  // namespace
