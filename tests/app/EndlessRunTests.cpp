#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/app/BinaryRun.h"

namespace {

// A player's endless runs, driven through the real binary: a store with
// stage 2 unlocked and a best of 1 metre, the lobby's endless-mode button,
// the panel's start button and the joystick held down; the run ends through
// the in-game options' home button or by the hero's death, on the endless
// result, whose lobby button goes home.
constexpr const char* kEnterTheEndlessMode =
    "pref set Stage int 2\n"
    "pref set Tutorial bool true\n"
    "pref set InfinityScore int 1\n"
    "until-scene 1\n"
    "wait 1\n"
    "tap TitleManager::TapToStart\n"
    "wait 2.5\n"
    "dump {dir}/lobby.json\n"
    "tap InfinityGameButton\n"
    "wait 0.5\n"
    "dump {dir}/panel.json\n"
    "tap InfinityStartButton\n"
    "until-scene 3\n"
    "wait 1.5\n"
    "dump {dir}/start.json\n";

constexpr const char* kDigAndGoHome =
    "stick Down 1.5\n"
    "wait 0.3\n"
    "dump {dir}/dug.json\n"
    "tap OptionButton\n"
    "wait 0.5\n"
    "tap HomeButton\n"
    "wait 1\n"
    "dump {dir}/result.json\n";

// Digging costs health and the depths hold monsters: held long enough, the
// descent ends in the hero's death.
constexpr const char* kDigUntilDeath =
    "stick Down 12\n"
    "wait 3\n"
    "dump {dir}/result.json\n";

constexpr const char* kBackToTheLobby =
    "tap InfinityResultLobyButton\n"
    "until-scene 1\n"
    "wait 1\n"
    "dump {dir}/home.json\n";

class EndlessRun : public ::testing::Test, protected dw::testing::BinaryRun {
protected:
    EndlessRun() : BinaryRun(5) {}
};

std::string Metres(int metres) {
    return std::to_string(metres) + "m";
}

TEST_F(EndlessRun, TheLobbyPanelLeadsIntoTheEndlessGame) {
    ASSERT_EQ(RunScript(kEnterTheEndlessMode), 0) << Errors();

    const auto lobby = Dump("lobby");
    ASSERT_FALSE(lobby.is_discarded());
    const auto& unlocked = lobby["infinity"]["lobby"];
    EXPECT_EQ(unlocked["button"], true) << "stage 2 unlocks the endless mode";
    EXPECT_EQ(unlocked["notice"], true) << "with its notice until the panel is first opened";

    const auto panel = Dump("panel");
    ASSERT_FALSE(panel.is_discarded());
    EXPECT_EQ(panel["infinity"]["lobby"]["panel"], true);
    EXPECT_EQ(panel["infinity"]["lobby"]["notice"], false);
    EXPECT_EQ(panel["infinity"]["lobby"]["best"], "1m") << "the count-up has ended";
    EXPECT_TRUE(panel["prefs"].contains("InfinityFirstUnlock"));

    const auto start = Dump("start");
    ASSERT_FALSE(start.is_discarded());
    EXPECT_EQ(start["scene"], 3);
    EXPECT_EQ(start["stage"]["infinityMode"], true);
    EXPECT_EQ(start["infinity"]["current"], 0);
    EXPECT_EQ(start["infinity"]["best"], 1);
    EXPECT_EQ(start["infinity"]["result"]["open"], false);
}

TEST_F(EndlessRun, GoingHomeThroughTheOptionsShowsTheNewBest) {
    ASSERT_EQ(RunScript(std::string(kEnterTheEndlessMode) + kDigAndGoHome + kBackToTheLobby), 0)
        << Errors();

    // Each downward step is a metre; past the old best, each one is saved.
    const auto dug = Dump("dug");
    ASSERT_FALSE(dug.is_discarded());
    const int metres = dug["infinity"]["current"];
    ASSERT_GT(metres, 1) << "the dig passes the old best";
    EXPECT_EQ(dug["infinity"]["best"], metres);
    EXPECT_EQ(dug["prefs"]["InfinityScore"], metres);
    EXPECT_EQ(dug["infinity"]["result"]["open"], false);

    const auto result = Dump("result");
    ASSERT_FALSE(result.is_discarded());
    EXPECT_EQ(result["scene"], 3);
    const auto& shown = result["infinity"]["result"];
    EXPECT_EQ(shown["open"], true);
    EXPECT_EQ(shown["current"], Metres(metres));
    EXPECT_EQ(shown["best"], Metres(metres));

    const auto home = Dump("home");
    ASSERT_FALSE(home.is_discarded());
    EXPECT_EQ(home["scene"], 1);
    EXPECT_EQ(home["prefs"]["InfinityScore"], metres);
    EXPECT_EQ(home["infinity"]["best"], metres) << "the lobby's counter loads the new best";
    EXPECT_EQ(home["infinity"]["lobby"]["notice"], false);
}

TEST_F(EndlessRun, TheHerosDeathOpensTheEndlessResult) {
    ASSERT_EQ(RunScript(std::string(kEnterTheEndlessMode) + kDigUntilDeath + kBackToTheLobby), 0)
        << Errors();

    const auto result = Dump("result");
    ASSERT_FALSE(result.is_discarded());
    EXPECT_EQ(result["scene"], 3);
    EXPECT_EQ(result["hero"]["dead"], true);
    const int metres = result["infinity"]["current"];
    const int best = result["infinity"]["best"];
    EXPECT_EQ(best, std::max(metres, 1));
    const auto& shown = result["infinity"]["result"];
    EXPECT_EQ(shown["open"], true);
    EXPECT_EQ(shown["current"], Metres(metres));
    EXPECT_EQ(shown["best"], Metres(best));

    const auto home = Dump("home");
    ASSERT_FALSE(home.is_discarded());
    EXPECT_EQ(home["scene"], 1);
    EXPECT_EQ(home["prefs"]["InfinityScore"], best);
}

}  // namespace
