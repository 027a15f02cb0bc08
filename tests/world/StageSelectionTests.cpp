/*
 * Drives the stage selection panel of the lobby through the real scenes and checks what the player
 * sees, what is saved and what is reported. The fixture clears the static game state and installs
 * the game on a fresh runtime, then Launch seeds the store and runs from scene 0 until the lobby,
 * scene 1, is active. After that a test opens the panel through manager(), presses its buttons and
 * reads the result from ui(), StageManager, PlayerPrefs and the events the two local services
 * recorded. Launch has to come before manager() or ui() is used, because both dereference
 * instances that the tests reach only in the lobby.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/GameSetup.h"
#include "content/scenes/SceneTable.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/PlayerPrefs.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "game/hero/PlayerStat.h"
#include "game/progression/RelicStat.h"
#include "game/world/InfinityStat.h"
#include "game/world/MapSelectionAction.h"
#include "game/world/MapSelectionManager.h"
#include "game/world/MapSelectionUIManager.h"
#include "game/world/Matrix.h"
#include "game/world/StageManager.h"
#include "platform/LocalAnalyticsSdk.h"
#include "platform/LocalAttributionSdk.h"

namespace {

using dw::MapSelectionManager;
using dw::MapSelectionUIManager;
using dw::StageManager;

// The game from its boot scene to the lobby, with the local analytics and
// attribution services, on a store seeded beforehand.
class StageSelection : public testing::Test {
protected:
    // The resets are needed because this state is static and outlives the runtime of a single
    // test. Without them a finished test could leave map names, infinity mode or the tutorial flag
    // set for the next one. Both services are added before InstallGame, and ownership moves into
    // the runtime while the fixture keeps plain pointers for reading their events.
    StageSelection() {
        dw::PlayerStat::ResetForNewRun();
        dw::RelicStat::ResetForNewRun();
        dw::InfinityStat::ResetForNewRun();
        MapSelectionUIManager::mapNameList.clear();
        StageManager::isTutorialFirst = false;
        StageManager::isInfinityMode = false;
        analytics = &runtime.AddSystem(std::make_unique<platform::LocalAnalyticsSdk>());
        attribution = &runtime.AddSystem(std::make_unique<platform::LocalAttributionSdk>());
        dw::InstallGame(runtime, true);
    }

    // Seeds the store first and loads the boot scene afterwards, so the lobby comes up with these
    // values. `latest` is the furthest stage reached: lower stages count as cleared, higher ones
    // as locked. `plates` is the number of plates held for that stage. The two extra frames let
    // the lobby settle before a test touches it. A failed ASSERT here returns from this helper,
    // not from the test that called it.
    void Launch(int latest, int plates = 0) {
        engine::PlayerPrefs::SetInt("Stage", latest);
        engine::PlayerPrefs::SetInt("StonePlateCount", plates);
        engine::PlayerPrefs::SetBool("Tutorial", true);
        runtime.LoadScene(0);
        ASSERT_TRUE(RunUntilScene(1));
        runtime.RunFrames(2);
    }
    // Steps frame by frame and gives up after 600 frames, so a scene change that never comes fails
    // the test instead of hanging it. The scene is checked before a frame is run, so a scene that
    // is already active costs no frame.
    bool RunUntilScene(int index) {
        for (int i = 0; i < 60 * 10; ++i) {
            if (runtime.activeScene().buildIndex == index) {
                return true;
            }
            runtime.RunFrames(1);
        }
        return false;
    }

    MapSelectionManager& manager() const { return *MapSelectionManager::instance; }
    MapSelectionUIManager& ui() const { return *MapSelectionUIManager::instance; }
    // An unset reference counts as not shown. The flag read is the object's own, so a hidden
    // parent panel does not turn the answer to false.
    static bool Shown(const engine::Ref<engine::Image>& image) {
        return image && image->gameObject().activeSelf();
    }
    // The lit plates of the stage's group, or -1 while the group is hidden.
    int LitPlates(int stage) const {
        // Hidden and empty are kept apart: a visible group with no lit plate gives 0, as for a
        // locked stage, while a missing or inactive group gives -1.
        engine::GameObject* group = ui().stonePlates[static_cast<std::size_t>(stage)].Get();
        if (group == nullptr || !group->activeSelf()) {
            return -1;
        }
        int lit = 0;
        for (engine::Transform* icon : group->transform().children()) {
            lit += icon->gameObject().activeSelf() ? 1 : 0;
        }
        return lit;
    }
    // Used next to LitPlates to prove that no other stage's group was left visible after the panel
    // changed stage.
    int ShownGroups() const {
        int n = 0;
        for (const auto& group : ui().stonePlates) {
            n += group && group->activeSelf() ? 1 : 0;
        }
        return n;
    }
    // Keeps the labels in the order the events were recorded and drops events with another action,
    // so a test can compare the whole list and also catch an extra report.
    std::vector<std::string> Labels() const {
        std::vector<std::string> labels;
        for (const auto& e : analytics->events()) {
            if (e.action == "_Stage") {
                labels.push_back(e.label);
            }
        }
        return labels;
    }
    int FraudEvents() const {
        int n = 0;
        for (const auto& e : attribution->events()) {
            n += e.name == "Dunewarden_Fraud_StageStart" ? 1 : 0;
        }
        return n;
    }

    // Declared ahead of the two pointers and built before the constructor body, which already adds
    // systems to it.
    engine::Runtime runtime{{.scenes = dw::BuildSceneRegistry()}};
    platform::LocalAnalyticsSdk* analytics = nullptr;
    platform::LocalAttributionSdk* attribution = nullptr;
};

TEST_F(StageSelection, TheLobbyStartsWithThePanelHidden) {
    Launch(2);
    EXPECT_FALSE(ui().mapSelectionPanel->activeSelf());
    EXPECT_EQ(ShownGroups(), 0);
}

// With latest stage 0 the panel opens on the tutorial map, where both arrows are hidden. Zero lit
// plates here means that the group is visible but empty.
TEST_F(StageSelection, ANewPlayerSeesTheTutorialMapAndPlayingItCountsATry) {
    Launch(0);
    manager().OpenMapSelectionPanel();
    EXPECT_TRUE(ui().mapSelectionPanel->activeSelf());
    EXPECT_EQ(manager().currentStage, 0);
    EXPECT_FALSE(Shown(ui().preButtonImage));
    EXPECT_FALSE(Shown(ui().nextButtonImage));
    EXPECT_FALSE(Shown(ui().lockImage));
    EXPECT_EQ(LitPlates(0), 0);
    EXPECT_EQ(ui().stageName->text(), MapSelectionUIManager::mapNameList.at(0));

    manager().OnClickPlayButton();
    // Checked before another frame runs: Play hides the panel, raises the try count, saves it and
    // sends the label within the call itself. The scene change follows over later frames, which is
    // why RunUntilScene is needed further down.
    EXPECT_FALSE(ui().mapSelectionPanel->activeSelf()) << "hidden at once";
    EXPECT_EQ(StageManager::instance->tryCount(), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("PyramidTryCount"), 1);
    EXPECT_EQ(Labels(), std::vector<std::string>{"_Pyramid\"0\"_Try\"1\""});
    EXPECT_EQ(FraudEvents(), 0);
    ASSERT_TRUE(RunUntilScene(2));
    EXPECT_EQ(StageManager::currentStage(), 0);
    EXPECT_FALSE(StageManager::isInfinityMode);
    EXPECT_EQ(dw::Matrix::mapWidth(), 10) << "the tutorial map was built";
}

// Latest stage 3 with one plate gives the three cases: stage 3 shows the 1 plate held, cleared
// stage 2 shows 2, and stage 4 is locked and shows 0. One press back and two forward lead from 3
// to 2 and then to 4.
TEST_F(StageSelection, BrowsingShowsPlatesLocksAndArrows) {
    Launch(3, 1);
    manager().OpenMapSelectionPanel();
    EXPECT_EQ(manager().currentStage, 3);
    EXPECT_EQ(LitPlates(3), 1);
    EXPECT_EQ(ShownGroups(), 1);
    EXPECT_TRUE(Shown(ui().preButtonImage));
    EXPECT_TRUE(Shown(ui().nextButtonImage));

    manager().OnClickPreButton();
    EXPECT_EQ(manager().currentStage, 2);
    EXPECT_EQ(LitPlates(2), 2) << "a cleared stage shows every plate";
    EXPECT_FALSE(Shown(ui().lockImage));

    manager().OnClickNextButton();
    manager().OnClickNextButton();
    EXPECT_EQ(manager().currentStage, 4);
    EXPECT_TRUE(Shown(ui().lockImage));
    EXPECT_EQ(LitPlates(4), 0) << "a locked stage shows none";

    // Playing a locked stage only sounds the lock.
    manager().OnClickPlayButton();
    EXPECT_TRUE(ui().mapSelectionPanel->activeSelf());
    EXPECT_EQ(StageManager::instance->tryCount(), 0);
    EXPECT_TRUE(Labels().empty());
    // A scene load could still be pending after the click, so two seconds pass before the lobby is
    // confirmed as the active scene.
    runtime.RunSeconds(2);
    EXPECT_EQ(runtime.activeScene().buildIndex, 1);
}

// Stage 5 is the upper end, so pressing next leaves it unchanged. Six presses back are more than
// the four needed to go from 5 to 1, and the spare two show that the lower end holds as well.
TEST_F(StageSelection, BrowsingStopsAtStageOneAndAtTheLastStage) {
    Launch(5);
    manager().OpenMapSelectionPanel();
    EXPECT_EQ(manager().currentStage, 5);
    EXPECT_FALSE(Shown(ui().nextButtonImage));
    EXPECT_TRUE(Shown(ui().preButtonImage));
    manager().OnClickNextButton();
    EXPECT_EQ(manager().currentStage, 5);
    for (int i = 0; i < 6; ++i) {
        manager().OnClickPreButton();
    }
    EXPECT_EQ(manager().currentStage, 1) << "the tutorial is not reached by browsing";
    EXPECT_TRUE(Shown(ui().nextButtonImage));
    EXPECT_FALSE(Shown(ui().preButtonImage));
}

// Plays stage 1 twice with a lobby reload between. The first play sends the event and saves
// FraudCheck; the second finds the flag set, so the event count stays at 1 while the try count
// still goes up to 2.
TEST_F(StageSelection, TheFirstStartOfStageOneIsReportedOncePerInstall) {
    Launch(1);
    manager().OpenMapSelectionPanel();
    manager().OnClickPlayButton();
    EXPECT_EQ(FraudEvents(), 1);
    EXPECT_TRUE(engine::PlayerPrefs::GetBool("FraudCheck"));
    EXPECT_EQ(Labels(), std::vector<std::string>{"_Pyramid\"1\"_Try\"1\""});
    ASSERT_TRUE(RunUntilScene(2));
    EXPECT_EQ(dw::Matrix::mapWidth(), 40);

    // Back in a new lobby, the manager reads the saved flag.
    runtime.LoadScene(1);
    runtime.RunFrames(2);
    EXPECT_TRUE(manager().isFraudChecked);
    manager().OpenMapSelectionPanel();
    manager().OnClickPlayButton();
    EXPECT_EQ(FraudEvents(), 1);
    EXPECT_EQ(StageManager::instance->tryCount(), 2);
}

// Stage 1 lies below the latest stage 2. Playing it still selects it as the current stage, but
// leaves the try count at 0 and sends neither a label nor the event for a first start.
TEST_F(StageSelection, ReplayingAClearedStageCountsNothing) {
    Launch(2);
    manager().OpenMapSelectionPanel();
    manager().OnClickPreButton();
    ASSERT_EQ(manager().currentStage, 1);
    manager().OnClickPlayButton();
    EXPECT_EQ(FraudEvents(), 0);
    EXPECT_TRUE(Labels().empty());
    EXPECT_EQ(StageManager::instance->tryCount(), 0);
    EXPECT_EQ(StageManager::currentStage(), 1);
}

// In the sprite lists index 0 is the normal look and index 1 the off look; passing false selects
// index 1. Unlike Play, closing leaves the panel active when the call returns and switches it off
// within 0.3 seconds.
TEST_F(StageSelection, ButtonsShowTheirOffLookWhileHeldAndTheCloseAnimates) {
    Launch(1);
    manager().OpenMapSelectionPanel();
    manager().ChangePlayButton(false);
    EXPECT_EQ(ui().startButtonImage->sprite(), ui().startButtonSprites[1]);
    manager().ChangePlayButton(true);
    EXPECT_EQ(ui().startButtonImage->sprite(), ui().startButtonSprites[0]);
    manager().ChangeNextButton(false);
    EXPECT_EQ(ui().nextButtonImage->sprite(), ui().arrowButtonSprites[1]);

    manager().CloseMapSelectionPanel();
    EXPECT_TRUE(ui().mapSelectionPanel->activeSelf());
    runtime.RunSeconds(0.3);
    EXPECT_FALSE(ui().mapSelectionPanel->activeSelf());
}

TEST_F(StageSelection, TheTutorialStepLeavesOnlyPlay) {
    Launch(0);
    auto& step = runtime.CreateObject("MapSelectionAction").AddComponent<dw::MapSelectionAction>();
    // The panel exposes its images, so the button is looked up on the image's object and wrapped
    // in the reference type that the step's fields take.
    auto buttonOf = [](const engine::Ref<engine::Image>& image) {
        auto* button = image->gameObject().GetComponent<engine::Button>();
        return button->RefTo(button);
    };
    step.mapSelectionPanelQuitButton = buttonOf(ui().quitButtonImage);
    step.mapSelectionPanelNextButton = buttonOf(ui().nextButtonImage);
    step.mapSelectionPanelPreButton = buttonOf(ui().preButtonImage);
    // The fields were filled after the component had been added to its object. Switching the
    // object off and on gives an activation that finds the three buttons in place.
    step.gameObject().SetActive(false);
    step.gameObject().SetActive(true);
    EXPECT_FALSE(step.mapSelectionPanelQuitButton->interactable());
    EXPECT_FALSE(step.mapSelectionPanelNextButton->interactable());
    EXPECT_FALSE(step.mapSelectionPanelPreButton->interactable());
    EXPECT_TRUE(ui().startButton->interactable());
    // Deactivating the step does not give the buttons back.
    step.gameObject().SetActive(false);
    EXPECT_FALSE(step.mapSelectionPanelQuitButton->interactable()) << "until the lobby reloads";
}

}  // namespace
