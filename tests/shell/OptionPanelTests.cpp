/*
 * Checks the in-game option panel on a rig of the game scene: how saved switches are applied at
 * start, and what the buttons do to time, sound and the result panel. Tests open the panel through
 * the scene's own option button, then call the manager's handlers and read the widgets, the clock
 * and the rig's count of played clips. Opening sets the time scale to 0, and the game stays paused
 * until the panel is closed or Home is pressed.
 */
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/BoundEvent.h"
#include "engine/Button.h"
#include "engine/PlayerPrefs.h"
#include "engine/Text.h"
#include "game/shell/GameEsmPlayer.h"
#include "game/shell/OptionManager.h"
#include "game/shell/OptionUIManager.h"
#include "game/world/ResultManager.h"
#include "game/world/ResultUIManager.h"
#include "game/world/StageManager.h"
#include "tests/world/ResultSceneRig.h"

namespace {

using dw::OptionManager;
using dw::OptionUIManager;
using dw::testing::ResultSceneRig;

constexpr const char* kClick = "ButtonClick";

// Dereferences the instance with no null check, so a game scene has to be loaded before this or
// Widgets is called.
OptionManager& Options() {
    return *OptionManager::instance.Get();
}
OptionUIManager& Widgets() {
    return *OptionUIManager::instance.Get();
}
bool PanelOpen() {
    const engine::GameObject* panel = Widgets().optionPanel.Get();
    return panel != nullptr && panel->activeSelf();
}
bool Active(const engine::Ref<engine::GameObject>& object) {
    return object.Get() != nullptr && object.Get()->activeSelf();
}

// The option button the shell puts on the game scene opens the panel.
void PressOptionButton(ResultSceneRig& rig) {
    // ASSERT_NE returns from this helper alone; if the button is not found, the calling test
    // carries on with the panel still closed.
    engine::GameObject* option = rig.rt.Find("OptionButton");
    ASSERT_NE(option, nullptr);
    option->GetComponent<engine::Button>()->onClick.Invoke();
}

// --- The saved switches at the scene's start --------------------------------

struct SavedCase {
    const char* name;
    std::optional<bool> bgm;  // nullopt: no saved key
    std::optional<bool> esm;
};

class SavedSwitches : public ::testing::TestWithParam<SavedCase> {};

TEST_P(SavedSwitches, AreShownAndAppliedToBothPlayers) {
    const SavedCase& c = GetParam();
    // The store is seeded before the game scene loads, from the lobby.
    ResultSceneRig rig;
    if (c.bgm) {
        engine::PlayerPrefs::SetBool("IsBgmOn", *c.bgm);
    }
    if (c.esm) {
        engine::PlayerPrefs::SetBool("IsEsmOn", *c.esm);
    }
    // The load comes after the writes, so the managers of the new scene start from the seeded
    // keys.
    rig.rt.LoadScene(ResultSceneRig::kGame);
    rig.rt.RunFrames(2);
    // A missing key counts as on, for music and effects alike.
    const bool bgm = c.bgm.value_or(true);
    const bool esm = c.esm.value_or(true);
    EXPECT_EQ(Options().isBgmOn, bgm);
    EXPECT_EQ(Options().isEsmOn, esm);
    EXPECT_EQ(Active(Options().bgmPlayer), bgm);
    EXPECT_EQ(Active(Options().esmPlayer), esm);
    // The manager must switch the very object that the effect player registers as its own; with
    // any other object, the switch would leave the effects sounding.
    EXPECT_EQ(Options().esmPlayer.Get(), dw::GameEsmPlayer::instance.Get()->thisPlayer.Get());
    // Sprite 0 shows a switch that is on, sprite 1 one that is off.
    EXPECT_EQ(Widgets().bgmButtonImage.Get()->sprite(), Widgets().bgmButtonSprites[bgm ? 0 : 1]);
    EXPECT_EQ(Widgets().esmButtonImage.Get()->sprite(), Widgets().esmButtonSprites[esm ? 0 : 1]);
    EXPECT_FALSE(PanelOpen());
}

INSTANTIATE_TEST_SUITE_P(Store, SavedSwitches,
                         ::testing::Values(SavedCase{"FirstLaunch", std::nullopt, std::nullopt},
                                           SavedCase{"BothOff", false, false},
                                           SavedCase{"MusicOffOnly", false, true},
                                           SavedCase{"SavedOn", true, true}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// --- The panel in play ----------------------------------------------------------

class OptionPanel : public ::testing::Test {
protected:
    ResultSceneRig rig;
};

TEST_F(OptionPanel, PausesWhileOpenAndResumesWhenClosed) {
    PressOptionButton(rig);
    EXPECT_TRUE(PanelOpen());
    EXPECT_EQ(rig.rt.clock().timeScale(), 0);
    EXPECT_EQ(rig.Heard("PopUp"), 1);
    // The pop-up runs on real time.
    rig.rt.RunSeconds(0.5);
    EXPECT_EQ(rig.rt.clock().timeScale(), 0);

    // Closing has two stages: time resumes within the call, while the panel stays active until its
    // animation has run, here within 0.3 seconds.
    Options().CloseOptionPanel();
    EXPECT_EQ(rig.rt.clock().timeScale(), 1);
    EXPECT_EQ(rig.Heard("PopUpX"), 1);
    rig.rt.RunSeconds(0.3);
    EXPECT_FALSE(PanelOpen()) << "the close animation hides the panel at its end";
}

struct SwitchCase {
    const char* name;
    bool effects;  // the effect switch, else the music switch
};

class SoundSwitch : public ::testing::TestWithParam<SwitchCase> {};

// Two presses take a switch from on to off and back, so the test needs it to start on. The time
// scale is read after both, since a press must not resume the game.
TEST_P(SoundSwitch, SavesAndAppliesEachPressAndLeavesTheGamePaused) {
    ResultSceneRig rig;
    PressOptionButton(rig);
    const engine::Ref<engine::GameObject>& player =
        GetParam().effects ? Options().esmPlayer : Options().bgmPlayer;
    const char* key = GetParam().effects ? "IsEsmOn" : "IsBgmOn";
    auto press = [&] {
        if (GetParam().effects) {
            Options().OnClickEsmMuteButton();
        } else {
            Options().OnClickBgmMuteButton();
        }
    };
    // Taken once the panel is open, so sounds played by the opening stay out of the differences
    // below.
    const int clicks = rig.Heard(kClick);

    press();
    ASSERT_TRUE(engine::PlayerPrefs::HasKey(key));
    EXPECT_FALSE(engine::PlayerPrefs::GetBool(key, true));
    EXPECT_FALSE(Active(player));
    EXPECT_EQ(rig.rt.clock().timeScale(), 0);
    // Switching effects off silences the very click; music keeps it.
    EXPECT_EQ(rig.Heard(kClick), clicks + (GetParam().effects ? 0 : 1));

    press();
    EXPECT_TRUE(engine::PlayerPrefs::GetBool(key, false));
    EXPECT_TRUE(Active(player));
    EXPECT_EQ(rig.rt.clock().timeScale(), 0);
    // With effects, the first press was silent and this one is heard, giving 1; with music both
    // are heard, giving 2. That fits a handler that flips the player before it clicks, the reverse
    // of the lobby's order.
    EXPECT_EQ(rig.Heard(kClick), clicks + (GetParam().effects ? 1 : 2));
    EXPECT_TRUE(PanelOpen());
}

INSTANTIATE_TEST_SUITE_P(Switches, SoundSwitch,
                         ::testing::Values(SwitchCase{"Effects", true}, SwitchCase{"Music", false}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(OptionPanel, HomeClosesTheOptionsAndOpensTheStagedResultNotCleared) {
    PressOptionButton(rig);
    Options().OnClickHomeButton();
    EXPECT_EQ(rig.rt.clock().timeScale(), 1);
    ASSERT_TRUE(dw::ResultUIManager::instance.Get()->IsResultPanelOpened());
    EXPECT_EQ(dw::ResultUIManager::instance.Get()->stonePlateCountText.Get()->text(), "1/2");
    // The result panel is already open at this point, while the option panel still needs its close
    // animation to finish.
    rig.rt.RunSeconds(0.3);
    EXPECT_FALSE(PanelOpen());
}

TEST_F(OptionPanel, HomeInTheEndlessModeLeavesTheStagedResultClosed) {
    // The flag is static and would outlive this test, so it is set just around the press and
    // cleared before the checks.
    dw::StageManager::isInfinityMode = true;
    PressOptionButton(rig);
    Options().OnClickHomeButton();
    dw::StageManager::isInfinityMode = false;
    EXPECT_EQ(rig.rt.clock().timeScale(), 1);
    EXPECT_FALSE(dw::ResultUIManager::instance.Get()->IsResultPanelOpened());
}

TEST_F(OptionPanel, HeldButtonsSwitchTheirLooks) {
    // True picks the held look at index 0, false the released one at index 1. The quit handler
    // drives the widgets named closeButton.
    Options().ChangeHomeButton(true);
    EXPECT_EQ(Widgets().homeButtonImage.Get()->sprite(), Widgets().homeButtonSprites[0]);
    Options().ChangeHomeButton(false);
    EXPECT_EQ(Widgets().homeButtonImage.Get()->sprite(), Widgets().homeButtonSprites[1]);
    Options().ChangeQuitButton(true);
    EXPECT_EQ(Widgets().closeButtonImage.Get()->sprite(), Widgets().closeButtonSprites[0]);
}

}  // namespace
