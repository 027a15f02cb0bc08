#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "tests/app/BinaryRun.h"

namespace {

using dw::testing::HasActiveObject;

constexpr int kBoxes = 6;

// The real program, from a store seeded with relic boxes: the lobby's relic
// button opens the shop, then every box is opened by a tap on the open-box
// button, its opening watched to the end and the result tapped away. A dump
// follows every step: "draw<k>" right after the k-th tap, "result<k>" while
// its result shows.
std::string Script() {
    std::ostringstream s;
    s << "pref set Tutorial bool true\n"
         "pref set RelicBoxCount int "
      << kBoxes
      << "\n"
         "until-scene 1\n"
         "wait 1\n"
         "tap TitleManager::TapToStart\n"
         "wait 2.5\n"
         "dump {dir}/lobby.json\n"
         "tap RelicShopButton\n"
         "wait 0.5\n"
         "dump {dir}/open.json\n";
    for (int k = 1; k <= kBoxes; ++k) {
        s << "tap RelicShopManager::DoGetCha\n"
             "dump {dir}/draw"
          << k
          << ".json\n"
             "wait 3\n"
             "dump {dir}/result"
          << k
          << ".json\n"
             "wait 1\n"
             "tap RelicGotchaResult\n"
             "wait 0.2\n";
    }
    s << "tap RelicShopManager::DoGetCha\n"
         "wait 0.5\n"
         "dump {dir}/empty.json\n";
    return s.str();
}

std::vector<int> Levels(const nlohmann::json& dump) {
    std::vector<int> levels;
    for (int n = 1; n <= 9; ++n) {
        const auto& prefs = dump["prefs"];
        const std::string key = "Relic_Level" + std::to_string(n);
        levels.push_back(prefs.contains(key) ? prefs[key].get<int>() : 0);
    }
    return levels;
}

class RelicShopRun : public ::testing::Test {
protected:
    // Every dump of one run through the binary with `seed`.
    struct Run {
        nlohmann::json lobby, open, empty;
        std::vector<nlohmann::json> draws, results;
    };
    static Run RunWithSeed(int seed) {
        dw::testing::BinaryRun binary(seed);
        Run run;
        EXPECT_EQ(binary.RunScript(Script()), 0) << binary.Errors();
        run.lobby = binary.Dump("lobby");
        run.open = binary.Dump("open");
        run.empty = binary.Dump("empty");
        for (int k = 1; k <= kBoxes; ++k) {
            run.draws.push_back(binary.Dump("draw" + std::to_string(k)));
            run.results.push_back(binary.Dump("result" + std::to_string(k)));
        }
        return run;
    }
};

TEST_F(RelicShopRun, EveryBoxOpenedByTapRaisesOneRelicAndIsCountedOff) {
    const Run run = RunWithSeed(11);
    ASSERT_FALSE(run.lobby.is_discarded());
    EXPECT_EQ(run.lobby["scene"], 1);
    const auto& lobby = run.lobby["relicShop"];
    ASSERT_TRUE(lobby.is_object());
    EXPECT_TRUE(lobby["notice"]);
    EXPECT_FALSE(lobby["open"]);
    EXPECT_EQ(lobby["boxes"], kBoxes);

    ASSERT_FALSE(run.open.is_discarded());
    EXPECT_TRUE(run.open["relicShop"]["open"]);
    EXPECT_EQ(run.open["relicShop"]["boxCountText"], std::to_string(kBoxes));

    std::vector<int> before = Levels(run.open);
    EXPECT_EQ(before, std::vector<int>(9, 0));
    for (int k = 1; k <= kBoxes; ++k) {
        SCOPED_TRACE("box " + std::to_string(k));
        const auto& draw = run.draws[k - 1];
        ASSERT_FALSE(draw.is_discarded());
        EXPECT_EQ(draw["prefs"]["RelicBoxCount"], kBoxes - k);
        EXPECT_EQ(draw["prefs"]["RelicGotchaCount"], k);
        EXPECT_EQ(draw["relicShop"]["boxCountText"], std::to_string(kBoxes - k));
        EXPECT_TRUE(HasActiveObject(draw, "RelicBoxPanel")) << "the opening has begun";

        // Exactly one relic rose, by one level, and its label says so.
        const std::vector<int> after = Levels(draw);
        int raised = -1;
        for (int i = 0; i < 9; ++i) {
            if (after[i] != before[i]) {
                EXPECT_EQ(raised, -1) << "a second relic changed: " << i;
                EXPECT_EQ(after[i], before[i] + 1) << i;
                raised = i;
            }
        }
        ASSERT_NE(raised, -1);
        EXPECT_EQ(draw["relicShop"]["levels"][raised], after[raised]);
        EXPECT_EQ(draw["relicShop"]["labels"][raised], "Lv:" + std::to_string(after[raised]));
        // The unique relics bring their lobby objects with their first level.
        EXPECT_EQ(draw["relicShop"]["timeReward"], after[6] > 0);
        EXPECT_EQ(draw["relicShop"]["healPet"], after[7] > 0);

        // Three seconds on, the result shows the drawn relic's name and the
        // box panel is gone.
        const auto& result = run.results[k - 1];
        ASSERT_FALSE(result.is_discarded());
        EXPECT_TRUE(result["relicShop"]["result"].is_string());
        EXPECT_FALSE(result["relicShop"]["result"].get<std::string>().empty());
        EXPECT_FALSE(HasActiveObject(result, "RelicBoxPanel"));
        EXPECT_TRUE(HasActiveObject(result, "RelicGotchaResultImage"));
        before = after;
    }

    // The last box cleared the notice; a further press changes nothing.
    ASSERT_FALSE(run.empty.is_discarded());
    EXPECT_FALSE(run.empty["relicShop"]["notice"]);
    EXPECT_EQ(run.empty["prefs"]["RelicBoxCount"], 0);
    EXPECT_EQ(run.empty["prefs"]["RelicGotchaCount"], kBoxes);
    EXPECT_EQ(Levels(run.empty), before);
    EXPECT_TRUE(run.empty["relicShop"]["result"].is_null());
}

TEST_F(RelicShopRun, TheSameSeedDrawsTheSameRelics) {
    const Run first = RunWithSeed(5);
    const Run second = RunWithSeed(5);
    for (int k = 0; k < kBoxes; ++k) {
        ASSERT_FALSE(first.draws[k].is_discarded());
        ASSERT_FALSE(second.draws[k].is_discarded());
        EXPECT_EQ(Levels(first.draws[k]), Levels(second.draws[k])) << "box " << k + 1;
        EXPECT_EQ(first.results[k]["relicShop"]["result"],
                  second.results[k]["relicShop"]["result"]);
    }
}

// Relics owned from earlier draws show their lobby objects from the start;
// without them neither shows.
TEST_F(RelicShopRun, OwnedUniqueRelicsShowTheHealPetAndTheIdleRewardButtonInTheLobby) {
    for (const bool owned : {false, true}) {
        SCOPED_TRACE(owned ? "owned" : "not owned");
        dw::testing::BinaryRun binary;
        std::string script = "pref set Tutorial bool true\n";
        if (owned) {
            script += "pref set Relic_Level7 int 1\npref set Relic_Level8 int 3\n";
        }
        script +=
            "until-scene 1\nwait 1\ntap TitleManager::TapToStart\nwait 2.5\ndump "
            "{dir}/lobby.json\n";
        ASSERT_EQ(binary.RunScript(script), 0) << binary.Errors();
        const auto lobby = binary.Dump("lobby");
        ASSERT_FALSE(lobby.is_discarded());
        EXPECT_EQ(HasActiveObject(lobby, "TimeRewardButton"), owned);
        EXPECT_EQ(HasActiveObject(lobby, "LobbyHealPet"), owned);
        EXPECT_EQ(lobby["relicShop"]["timeReward"], owned);
        EXPECT_EQ(lobby["relicShop"]["healPet"], owned);
        EXPECT_FALSE(lobby["relicShop"]["notice"]);
    }
}

}  // namespace
