#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <string_view>

#include "tests/app/BinaryRun.h"

namespace {

// Play-throughs of the real binary: a player enters each stage through the
// lobby's stage panel and digs a short fixed route, or lets a weak hero die
// and leaves through the result panel. Whatever the route meets (soil,
// monsters, shooters, boxes), the run must log no error and exit cleanly.

// A grown hero: digs soil in a stroke, kills the top rows' monsters quickly
// and survives the deepest stage's first minute.
std::string Store(int stage, int level) {
    std::ostringstream lines;
    lines << "pref set Tutorial bool true\n"
          << "pref set Stage int " << stage << '\n';
    for (const char* key : {"PlayerPowerLv", "PlayerHealthLv", "PlayerStrengthLv"}) {
        lines << "pref set " << key << " int " << level << '\n';
    }
    return lines.str();
}

// The stage panel opens on the highest unlocked stage.
constexpr std::string_view kEnterTheStage =
    "until-scene 1\n"
    "wait 1\n"
    "tap TitleManager::TapToStart\n"
    "wait 2.5\n"
    "tap 621 800\n"
    "wait 0.5\n"
    "tap MapSelectionManager::OnClickPlayButton\n"
    "until-scene 2\n"
    "wait 2.5\n"
    "dump {dir}/start.json\n";

// Down from the entry, then in every direction the joystick offers.
constexpr std::string_view kRoute =
    "stick Down 3\n"
    "stick RightDown 1.5\n"
    "stick Left 2\n"
    "stick LeftDown 1.5\n"
    "stick Right 2\n"
    "stick RightUp 1\n"
    "stick LeftUp 1\n"
    "wait 1\n"
    "dump {dir}/walked.json\n";

// Stage 5's first stroke on its soil costs a level-1 hero more than his
// health; retry replays the stage without a second try counted (after the
// end-of-run interstitial, under which the game stands still, and the fade),
// and the home button of the options leads back to the lobby through the
// result.
constexpr std::string_view kDieRetryAndGoHome =
    "stick Down 1.5\n"
    "wait 3\n"
    "dump {dir}/dead.json\n"
    "tap ResultManager::RetryGame\n"
    "wait 10\n"
    "dump {dir}/retried.json\n"
    "tap OptionButton\n"
    "wait 0.5\n"
    "tap HomeButton\n"
    "wait 0.5\n"
    "dump {dir}/home.json\n"
    "tap ResultManager::GoToLoby\n"
    "until-scene 1 20\n"
    "wait 1\n"
    "dump {dir}/lobby.json\n";

class SoakRun : public ::testing::Test, protected dw::testing::BinaryRun {
protected:
    // Logged errors and warnings, and the sanitizers' reports, the maker
    // library's left out.
    bool LogIsClean() const {
        std::istringstream log(GameErrors());
        for (std::string line; std::getline(log, line);) {
            for (const char* mark : {"[error]", "[warning]", "runtime error", "Sanitizer"}) {
                if (line.find(mark) != std::string::npos) {
                    return false;
                }
            }
        }
        return true;
    }
};

class SoakStage : public SoakRun, public ::testing::WithParamInterface<int> {};

int DugCells(const nlohmann::json& dump) {
    constexpr int kSoilEmpty = 42;
    int dug = 0;
    for (const auto& row : dump["grid"]["codes"]) {
        for (const auto& code : row) {
            dug += code == kSoilEmpty ? 1 : 0;
        }
    }
    return dug;
}

TEST_P(SoakStage, AGrownHeroDigsAroundTheEntryWithoutAnError) {
    const int stage = GetParam();
    ASSERT_EQ(RunScript(Store(stage, 100) + std::string(kEnterTheStage) + std::string(kRoute)), 0)
        << Errors();
    EXPECT_TRUE(LogIsClean()) << Errors();

    const auto start = Dump("start");
    ASSERT_FALSE(start.is_discarded());
    const int before = DugCells(start);
    const auto walked = Dump("walked");
    ASSERT_FALSE(walked.is_discarded());
    EXPECT_EQ(walked["scene"], 2);
    EXPECT_EQ(walked["stage"]["current"], stage);
    EXPECT_EQ(walked["hero"]["dead"], false);
    EXPECT_EQ(walked["result"]["open"], false);
    EXPECT_GT(walked["grid"]["player"][1].get<int>(), 0) << "the hero left the entry row";
    EXPECT_GT(DugCells(walked), before) << "the route dug soil";
}

INSTANTIATE_TEST_SUITE_P(EveryStage, SoakStage, ::testing::Values(1, 2, 3, 4, 5),
                         [](const auto& caseInfo) {
                             return "Stage" + std::to_string(caseInfo.param);
                         });

TEST_F(SoakRun, AWeakHerosDeathOpensTheResultAndRetryAndHomeWork) {
    ASSERT_EQ(
        RunScript(Store(5, 1) + std::string(kEnterTheStage) + std::string(kDieRetryAndGoHome)), 0)
        << Errors();
    EXPECT_TRUE(LogIsClean()) << Errors();

    const auto dead = Dump("dead");
    ASSERT_FALSE(dead.is_discarded());
    EXPECT_EQ(dead["hero"]["dead"], true);
    EXPECT_EQ(dead["result"]["open"], true);
    EXPECT_EQ(dead["result"]["plates"], "0/4");
    EXPECT_EQ(dead["stage"]["tries"], 1);

    const auto retried = Dump("retried");
    ASSERT_FALSE(retried.is_discarded());
    EXPECT_EQ(retried["scene"], 2);
    EXPECT_EQ(retried["stage"]["current"], 5);
    EXPECT_EQ(retried["stage"]["tries"], 1) << "a retry is not a new try";
    EXPECT_EQ(retried["hero"]["dead"], false);
    EXPECT_EQ(retried["hero"]["health"], retried["hero"]["fullHealth"]);
    EXPECT_EQ(retried["result"]["open"], false);
    EXPECT_EQ(retried["timeScale"], 1);

    const auto home = Dump("home");
    ASSERT_FALSE(home.is_discarded());
    EXPECT_EQ(home["result"]["open"], true);
    EXPECT_EQ(home["result"]["plates"], "0/4");
    EXPECT_EQ(home["timeScale"], 1) << "the options' home button closes them first";

    const auto lobby = Dump("lobby");
    ASSERT_FALSE(lobby.is_discarded());
    EXPECT_EQ(lobby["scene"], 1);
    EXPECT_EQ(lobby["prefs"]["Stage"], 5);
}

}  // namespace
