#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/GameSetup.h"
#include "content/scenes/InfinityResultPanel.h"
#include "content/scenes/OptionPanel.h"
#include "content/scenes/ResultPanel.h"
#include "content/scenes/SceneParts.h"
#include "content/scenes/SceneTable.h"
#include "content/scenes/WalletParts.h"
#include "content/scenes/WorldManagers.h"
#include "engine/Image.h"
#include "engine/PlayerPrefs.h"
#include "engine/Runtime.h"
#include "engine/SceneRegistry.h"
#include "engine/Text.h"
#include "game/progression/RelicStat.h"
#include "game/services/AdManager.h"
#include "game/shell/FadeCanvas.h"
#include "game/shell/OptionManager.h"
#include "game/world/InfinityPedometer.h"
#include "game/world/InfinityResultManager.h"
#include "game/world/InfinityResultUIManager.h"
#include "game/world/InfinityStat.h"
#include "game/world/ObjectPoolingManager.h"
#include "game/world/StageManager.h"
#include "platform/LocalAttributionSdk.h"
#include "platform/SimulatedAdNetwork.h"

namespace {

using dw::InfinityResultManager;
using dw::InfinityResultUIManager;

constexpr int kLobby = 1;
constexpr int kEndless = 3;

// The app as an endless run reaches its end: the real boot scene (fade
// canvas, texts, ad driver), a lobby holding only the world managers, and an
// endless scene holding the shell, the pools, the metre counter, the ad
// facade, the endless result and the options, all from the game's own
// builders. The map and the hero stay out: the tests set the metres and end
// the run by hand. The simulated ad network fills after 0.5 s of start-up
// and 1 s per request, and shows for 5 s.
class InfinityResultPanel : public testing::Test {
protected:
    static constexpr double kInit = 0.5;
    static constexpr double kLoad = 1.0;
    static constexpr double kShow = 5.0;

    static engine::SceneRegistry Scenes() {
        engine::SceneRegistry scenes;
        scenes.Add(0, "Boot", dw::BuildBootScene);
        scenes.Add(kLobby, "Lobby", [](engine::Runtime& rt) { dw::AddWorldManagers(rt); });
        scenes.Add(kEndless, "Endless", [](engine::Runtime& rt) {
            dw::scenes::AddGameSceneShell(rt);
            rt.CreateObject("ObjectPoolingManager").AddComponent<dw::ObjectPoolingManager>();
            rt.CreateObject("InfinityPedometer").AddComponent<dw::InfinityPedometer>();
            dw::scenes::AddWallet(rt);
            dw::scenes::AddAdFacade(rt);
            dw::scenes::AddInfinityResultPanel(rt);
            dw::scenes::AddOptionPanel(rt);
        });
        return scenes;
    }

    // Boots on a store holding the best metres and the no-ads flag, then
    // enters the endless scene the way the lobby does.
    void Enter(int best, bool noAds = false) {
        dw::InstallGame(rt, true);
        network = &rt.AddSystem(std::make_unique<platform::SimulatedAdNetwork>(
            rt, platform::SimulatedAdNetwork::Options{kInit, kLoad, kShow}));
        rt.AddSystem(std::make_unique<platform::LocalAttributionSdk>());
        dw::RelicStat::ResetForNewRun();
        dw::InfinityStat::ResetForNewRun();
        dw::StageManager::isTutorialFirst = false;
        engine::PlayerPrefs::SetBool("Tutorial", true);
        engine::PlayerPrefs::SetInt("Stage", 2);
        engine::PlayerPrefs::SetInt("InfinityScore", best);
        engine::PlayerPrefs::SetBool("NoAds", noAds);
        rt.LoadScene(0);
        rt.RunFrames(2);
        dw::StageManager::isInfinityMode = true;
        rt.LoadScene(kEndless);
        // The ad service starts and fills its first interstitial meanwhile.
        rt.RunSeconds(kInit + kLoad + 0.2);
    }
    ~InfinityResultPanel() override { dw::StageManager::isInfinityMode = false; }

    // Steps down the shaft as the hero would.
    void Descend(int metres) const { dw::InfinityPedometer::instance->PlusScore(metres); }
    InfinityResultManager& result() const { return *InfinityResultManager::instance; }
    InfinityResultUIManager& ui() const { return *InfinityResultUIManager::instance; }
    static std::string TextOf(const engine::Ref<engine::Text>& label) {
        return label ? label->text() : std::string("<none>");
    }
    // The current-metres label after each of `frames` frames.
    std::vector<std::string> CountFrames(int frames) {
        std::vector<std::string> shown;
        for (int i = 0; i < frames; ++i) {
            rt.RunFrames(1);
            shown.push_back(TextOf(ui().currentScoreText));
        }
        return shown;
    }

    engine::Runtime rt{{.scenes = Scenes()}};
    platform::SimulatedAdNetwork* network = nullptr;
};

TEST_F(InfinityResultPanel, RestsClosedUntilTheRunEnds) {
    Enter(0);
    ASSERT_EQ(rt.activeScene().buildIndex, kEndless);
    ASSERT_NE(InfinityResultManager::instance.Get(), nullptr);
    EXPECT_FALSE(ui().IsResultPanelOpened());
}

TEST_F(InfinityResultPanel, CountsTheRunUpWhilePausedAndShowsTheBestAtOnce) {
    Enter(120);
    Descend(37);
    // The options pause the game before their home button ends the run.
    rt.clock().SetTimeScale(0);
    ui().currentScoreText->SetText("scene text");
    result().OpenResultPanel();
    ASSERT_TRUE(ui().IsResultPanelOpened());
    EXPECT_EQ(TextOf(ui().bestScoreText), "120m");
    EXPECT_EQ(TextOf(ui().currentScoreText), "scene text") << "the first number waits a frame";

    const std::vector<std::string> shown = CountFrames(12);
    // A tenth of the way per frame, truncated: 3.7, 7.4, 11.1 ...
    EXPECT_EQ(shown[0], "3m");
    EXPECT_EQ(shown[2], "11m");
    EXPECT_NE(shown[8], "37m");
    EXPECT_EQ(shown[9], "37m");
    EXPECT_EQ(shown[11], "37m");
    EXPECT_EQ(rt.clock().timeScale(), 0) << "the panel leaves the pause alone";
}

TEST_F(InfinityResultPanel, ARunPastTheBestShowsTheNewBest) {
    Enter(20);
    Descend(45);
    result().OpenResultPanel();
    CountFrames(10);
    EXPECT_EQ(TextOf(ui().currentScoreText), "45m");
    EXPECT_EQ(TextOf(ui().bestScoreText), "45m");
    EXPECT_EQ(engine::PlayerPrefs::GetInt("InfinityScore"), 45);
}

TEST_F(InfinityResultPanel, ARunEndingAtTheTopShowsZeroForBoth) {
    Enter(0);
    result().OpenResultPanel();
    CountFrames(12);
    EXPECT_EQ(TextOf(ui().currentScoreText), "0m");
    EXPECT_EQ(TextOf(ui().bestScoreText), "0m");
}

TEST_F(InfinityResultPanel, ASecondEndNeitherReopensNorRestartsTheCount) {
    Enter(300);
    Descend(50);
    result().OpenResultPanel();
    const std::vector<std::string> early = CountFrames(3);
    ASSERT_EQ(early.back(), "15m");
    // The home button after the death animation has opened the panel, with
    // a metre more on the counter.
    Descend(1);
    result().OpenResultPanel();
    rt.RunFrames(1);
    EXPECT_EQ(TextOf(ui().currentScoreText), "20m");
    CountFrames(10);
    EXPECT_EQ(TextOf(ui().currentScoreText), "50m") << "the metres of the first opening";
}

TEST_F(InfinityResultPanel, TheOptionsHomeButtonOpensTheEndlessResult) {
    Enter(10);
    Descend(4);
    dw::OptionManager& options = *dw::OptionManager::instance;
    options.OpenOptionPanel();
    rt.RunFrames(2);
    options.OnClickHomeButton();
    EXPECT_TRUE(ui().IsResultPanelOpened());
    CountFrames(12);
    EXPECT_EQ(TextOf(ui().currentScoreText), "4m");
}

struct LeaveCase {
    const char* name;
    bool noAds;
};

class LeavingTheEndlessResult : public InfinityResultPanel,
                                public testing::WithParamInterface<LeaveCase> {};

TEST_P(LeavingTheEndlessResult, PressingOnlySwapsTheLookAndReleasingGoesHome) {
    const LeaveCase& c = GetParam();
    Enter(0, c.noAds);
    ASSERT_EQ(dw::AdManager::IsNoAds(), c.noAds);
    result().OpenResultPanel();
    rt.RunFrames(12);

    result().GoToLoby(true);
    EXPECT_EQ(ui().lobyButtonImage->sprite(), ui().lobyButtonSprites[0]);
    rt.RunSeconds(3 * dw::FadeCanvas::fadeInDuration);
    EXPECT_EQ(rt.activeScene().buildIndex, kEndless);
    EXPECT_FALSE(network->isShowing());

    result().GoToLoby(false);
    EXPECT_EQ(ui().lobyButtonImage->sprite(), ui().lobyButtonSprites[1]);
    rt.RunFrames(1);
    EXPECT_EQ(network->isShowing(), !c.noAds);
    rt.RunSeconds(kShow + 2 * dw::FadeCanvas::fadeInDuration + 1);
    EXPECT_FALSE(network->isShowing());
    EXPECT_EQ(rt.activeScene().buildIndex, kLobby);
    EXPECT_TRUE(dw::StageManager::isInfinityMode) << "going home leaves the mode flag alone";
}

INSTANTIATE_TEST_SUITE_P(Ads, LeavingTheEndlessResult,
                         testing::Values(LeaveCase{"WithAds", false},
                                         LeaveCase{"WithoutAds", true}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

}  // namespace
