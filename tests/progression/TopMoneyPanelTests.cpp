/*
 * Checks that the top panel's gold and diamond texts match the stored totals once the lobby opens,
 * and that a change is counted over time rather than set at once. The fixture fills the store,
 * loads scene 0 and runs on to the lobby. The tests then call the money manager and read the texts
 * through the UI manager's static instance. Frames have to run between a refresh and its result.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/GameSetup.h"
#include "content/scenes/SceneTable.h"
#include "engine/PlayerPrefs.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "game/progression/TopPanelMoneyManager.h"
#include "game/progression/TopPanelMoneyUIManager.h"
#include "tests/world/LobbyBoot.h"

namespace {

using dw::TopPanelMoneyManager;
using dw::TopPanelMoneyUIManager;

// The real game booted to the lobby on a store with 1234 gold and 56
// diamonds.
class TopMoneyPanel : public testing::Test {
protected:
    TopMoneyPanel() {
        dw::test::ResetAppStatics();
        dw::InstallGame(runtime, true);
        engine::PlayerPrefs::SetBool("Tutorial", true);
        engine::PlayerPrefs::SetInt("TotalGold", 1234);
        engine::PlayerPrefs::SetInt("TotalDiamond", 56);
        // The store has to be filled before this load, as the lobby's first frame already shows
        // the totals.
        runtime.LoadScene(0);
        dw::test::RunUntilLobby(runtime);
    }
    std::string Gold() const { return TopPanelMoneyUIManager::instance->goldText->text(); }
    std::string Diamond() const { return TopPanelMoneyUIManager::instance->diamondText->text(); }

    engine::Runtime runtime{{.scenes = dw::BuildSceneRegistry()}};
};

TEST_F(TopMoneyPanel, TheLobbyShowsTheTotalsAtOnce) {
    ASSERT_EQ(runtime.activeScene().buildIndex, 1);
    EXPECT_EQ(Gold(), "1234") << "in the lobby's first frame, with no counting";
    EXPECT_EQ(Diamond(), "56");
}

TEST_F(TopMoneyPanel, ACreditCountsTheGoldUpWhileTheDiamondsStay) {
    ASSERT_EQ(runtime.activeScene().buildIndex, 1);
    TopPanelMoneyManager::instance->RefreshTopPanelGold(1234, 2234);
    EXPECT_EQ(Gold(), "1234") << "nothing before the first pass";
    runtime.RunFrames(3);
    const int midway = std::stoi(Gold());
    EXPECT_GT(midway, 1234);
    EXPECT_LT(midway, 2234);
    // Real time: a paused game still counts.
    runtime.clock().SetTimeScale(0);
    runtime.RunSeconds(1);
    EXPECT_EQ(Gold(), "2234");
    EXPECT_EQ(Diamond(), "56");

    // The time scale is still 0 here, and a spend counts down the same way, from 56 to 50.
    TopPanelMoneyManager::instance->RefreshTopPanelDiamond(56, 50);
    runtime.RunSeconds(1);
    EXPECT_EQ(Diamond(), "50");
    EXPECT_EQ(Gold(), "2234");
}

}  // namespace
