#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "game/progression/SavedDate.h"
#include "tests/app/BinaryRun.h"

namespace {

using dw::testing::BinaryRun;

// Start stage 1 from the lobby (the pyramid, then the panel's start
// button), dig down for a while so the run has a take and dug cells, then
// open the bag with its button.
constexpr const char* kDigAndOpenTheBag =
    "pref set Stage int 1\n"
    "pref set Tutorial bool true\n"
    "pref set GoldKeyCount int 3\n"
    "pref set MapPaperBools1 bytes 00010000\n"
    // Two cells dug on an earlier run, in the bottom-left quarter.
    "pref set 1_30_5 int 42\n"
    "pref set 1_31_5 int 42\n"
    "until-scene 1\n"
    "wait 1\n"
    "tap 621 800\n"
    "wait 0.5\n"
    "tap 621 674\n"
    "until-scene 2\n"
    "wait 2.5\n"
    "key down Down\n"
    "wait 4\n"
    "key up Down\n"
    "wait 2\n"
    "tap BagButton\n"
    "wait 0.7\n"
    "dump {dir}/open.json\n"
    "tap BagManager::CloseBagPanel\n"
    "wait 1\n"
    "dump {dir}/closed.json\n";

std::uint32_t Color(const nlohmann::json& colors, const char* name) {
    return colors[name].get<std::uint32_t>();
}

// The colour a drawn cell takes, or nothing for the codes a draw leaves as
// they were (a found stone plate, a gold box, an ore vein).
std::optional<std::uint32_t> Drawn(const nlohmann::json& colors, int code) {
    constexpr std::uint32_t kBlack = 0x000000FF;
    if (code <= 13) {
        const bool boss = code == 1 || code >= 6;
        return Color(colors, boss ? "boss" : "noVisible");
    }
    switch (code) {
        case 14:
        case 17:
            return Color(colors, "item");
        case 15:
        case 23:
            return Color(colors, "noVisible");
        case 16:
        case 21:
            return Color(colors, "water");
        case 18:
            return Color(colors, "stonePlate");
        case 19:
        case 42:
            return Color(colors, "empty");
        case 40:
            return kBlack;
        case 41:
            return Color(colors, "player");
        default:
            break;
    }
    if (code >= 24 && code <= 34) {
        return Color(colors, "noBreak");
    }
    return std::nullopt;
}

// The minimap pixel of a cell: a found quarter is drawn over the new
// texture's transparent black, an undiscovered one shows only dug cells
// over black; the square around the hero is drawn over either.
std::uint32_t Expected(const nlohmann::json& colors, int code, bool found, bool inSquare) {
    constexpr int kSoilEmpty = 42;
    std::uint32_t pixel = found ? Drawn(colors, code).value_or(0)
                                : (code == kSoilEmpty ? Color(colors, "empty") : 0x000000FF);
    if (inSquare) {
        pixel = Drawn(colors, code).value_or(pixel);
    }
    return pixel;
}

TEST(BagInARun, OpensPausedWithTheTakeAndAMinimapOfTheUncoveredCells) {
    BinaryRun run;
    ASSERT_EQ(run.RunScript(kDigAndOpenTheBag), 0) << run.Errors();
    const auto open = run.Dump("open");
    ASSERT_FALSE(open.is_discarded());
    EXPECT_EQ(open["scene"], 2);
    EXPECT_EQ(open["timeScale"], 0);
    const auto& bag = open["bag"];
    ASSERT_TRUE(bag.is_object());
    EXPECT_TRUE(bag["open"]);
    const auto& take = open["wallet"]["run"];
    EXPECT_GT(take["gold"].get<int>(), 0) << "digging earns gold";
    EXPECT_EQ(bag["take"]["gold"], std::to_string(take["gold"].get<int>()));
    EXPECT_EQ(bag["take"]["diamond"], std::to_string(take["diamond"].get<int>()));
    const char* jewels[] = {"ruby", "emerald", "sapphire", "amethyst", "opal"};
    for (int j = 0; j < 5; ++j) {
        EXPECT_EQ(bag["take"][jewels[j]], std::to_string(take["jewels"][j].get<int>()));
    }
    EXPECT_EQ(bag["take"]["goldKey"], "3");
    // Stage 1, the latest, needs two plates.
    EXPECT_EQ(bag["plates"], std::to_string(open["stage"]["stonePlates"].get<int>()) + "/2");

    // The quarters whose paper is found (the seeded top-right one, and any
    // the dig turned up), plus the 11 x 11 square around the hero.
    const auto& grid = open["grid"];
    const auto& map = bag["map"];
    ASSERT_TRUE(map.is_object());
    const int width = grid["width"];
    const int height = grid["height"];
    ASSERT_EQ(map["width"], width);
    ASSERT_EQ(map["height"], height);
    const int heroColumn = grid["player"][0];
    const int heroRow = grid["player"][1];
    EXPECT_GT(heroRow, 0) << "the hero dug down";
    int dugShown = 0;
    for (int r = 0; r < height; ++r) {
        for (int c = 0; c < width; ++c) {
            const int code = grid["codes"][r][c];
            const bool inSquare = std::abs(r - heroRow) <= 5 && std::abs(c - heroColumn) <= 5;
            const int quarter = (r < height / 2 ? 0 : 2) + (c < width / 2 ? 0 : 1);
            const bool found = open["stage"]["mapPaper"][quarter] != 0;
            const std::uint32_t pixel = map["rows"][r][c];
            if (r == heroRow && c == heroColumn) {
                // Blinking: the hero's colour or, half a second on, the dug one.
                EXPECT_TRUE(pixel == Color(bag["colors"], "player") ||
                            pixel == Color(bag["colors"], "empty"));
                continue;
            }
            ASSERT_EQ(pixel, Expected(bag["colors"], code, found, inSquare))
                << "row " << r << ", column " << c << ", code " << code;
            dugShown += code == 42 && !inSquare && !found ? 1 : 0;
        }
    }
    EXPECT_EQ(dugShown, 2) << "dug cells show through an undiscovered quarter";

    const auto closed = run.Dump("closed");
    ASSERT_FALSE(closed.is_discarded());
    EXPECT_EQ(closed["timeScale"], 1);
    EXPECT_FALSE(closed["bag"]["open"]);
}

TEST(BagInARun, OpensInTheEndlessRunToo) {
    BinaryRun run;
    // Stage 2 unlocks the endless mode: its lobby button, then its start.
    ASSERT_EQ(run.RunScript("pref set Stage int 2\n"
                            "pref set Tutorial bool true\n"
                            "until-scene 1\n"
                            "wait 1\n"
                            "tap InfinityGameButton\n"
                            "wait 0.5\n"
                            "tap InfinityStartButton\n"
                            "until-scene 3\n"
                            "wait 2\n"
                            "tap BagButton\n"
                            "wait 0.3\n"
                            "dump {dir}/open.json\n"),
              0)
        << run.Errors();
    const auto open = run.Dump("open");
    ASSERT_FALSE(open.is_discarded());
    EXPECT_EQ(open["scene"], 3);
    EXPECT_EQ(open["timeScale"], 0);
    ASSERT_TRUE(open["bag"].is_object());
    EXPECT_TRUE(open["bag"]["open"]);
    const auto& map = open["bag"]["map"];
    ASSERT_TRUE(map.is_object());
    EXPECT_EQ(map["width"], 9) << "the endless map is nine cells wide";
    const int heroColumn = open["endless"]["player"][0];
    const int heroRow = open["endless"]["player"][1];
    const std::uint32_t hero = map["rows"][heroRow][heroColumn];
    EXPECT_EQ(hero, open["bag"]["colors"]["player"].get<std::uint32_t>());
}

// The lobby clock and the seeded dates of the idle reward.
const std::chrono::system_clock::time_point kClockUtc =
    std::chrono::sys_days{std::chrono::year{2026} / 12 / 27} + std::chrono::hours{10} +
    std::chrono::minutes{30};
constexpr const char* kClockLine = "clock 2026-12-27T19:30:00+09:00\n";

std::string DateText(std::chrono::system_clock::time_point at) {
    return dw::SavedDate::FromUtc(at).ToText();
}

std::string Seed(int level, std::chrono::system_clock::time_point saved) {
    return "pref set Relic_Level7 int " + std::to_string(level) + "\n" +
           "pref set Tutorial bool true\n" + "pref set PreNow text " + DateText(saved) + "\n" +
           "pref set LastRewardGettingTime text " + DateText(saved) + "\n";
}

constexpr const char* kOpenAndCollect =
    "until-scene 1\n"
    "wait 1\n"
    "tap TimeRewardButton\n"
    "wait 1\n"
    "dump {dir}/panel.json\n"
    "tap TimeRewardManager::OnClickGetButton\n"
    "wait 1.5\n"
    "dump {dir}/collected.json\n";

int JewelTotal(const nlohmann::json& wallet) {
    int sum = 0;
    for (const char* name : {"ruby", "emerald", "sapphire", "amethyst", "opal"}) {
        sum += wallet[name].get<int>();
    }
    return sum;
}

TEST(IdleRewardInTheLobby, ThreeHoursAwayPaysTheCatchUpOnCollection) {
    BinaryRun run;
    ASSERT_EQ(
        run.RunScript(Seed(2, kClockUtc - std::chrono::hours{3}) + kClockLine + kOpenAndCollect), 0)
        << run.Errors();
    const auto panel = run.Dump("panel");
    ASSERT_FALSE(panel.is_discarded());
    const auto& reward = panel["timeReward"];
    ASSERT_TRUE(reward.is_object());
    EXPECT_TRUE(reward["button"]) << "shown while the relic is owned";
    EXPECT_TRUE(reward["open"]);
    EXPECT_TRUE(reward["possible"]);
    EXPECT_TRUE(reward["notice"]);
    EXPECT_FALSE(reward["lock"]);
    // Level 2: 180 minutes of 2 gold and 3 draws of 2 jewels, no opal.
    EXPECT_EQ(reward["gold"], 360);
    EXPECT_EQ(reward["goldText"], "360");
    EXPECT_EQ(reward["goldRate"], "2/m");
    EXPECT_EQ(reward["jewelRate"], "2/h");
    int drawn = 0;
    for (int j = 0; j < 4; ++j) {
        const int count = reward["jewels"][j];
        EXPECT_EQ(count % 2, 0);
        EXPECT_EQ(reward["jewelTexts"][j], std::to_string(count));
        drawn += count;
    }
    EXPECT_EQ(drawn, 6);
    EXPECT_EQ(reward["jewels"][4], 0);
    EXPECT_EQ(reward["playTime"].get<std::string>().substr(0, 6), "03:00:");
    const int goldBefore = panel["wallet"]["gold"];
    const int jewelsBefore = JewelTotal(panel["wallet"]);

    const auto collected = run.Dump("collected");
    ASSERT_FALSE(collected.is_discarded());
    EXPECT_EQ(collected["wallet"]["gold"], goldBefore + 360);
    EXPECT_EQ(JewelTotal(collected["wallet"]), jewelsBefore + 6);
    EXPECT_EQ(collected["prefs"]["TotalGold"], goldBefore + 360);
    EXPECT_EQ(collected["topMoney"]["gold"], std::to_string(goldBefore + 360))
        << "the top bar counts up to the new total";
    EXPECT_FALSE(collected["timeReward"]["possible"]);
    EXPECT_TRUE(collected["timeReward"]["lock"]);
    EXPECT_FALSE(collected["timeReward"]["notice"]);
    // The span restarts from 0: its hours part changed (3 to 0), so the next
    // pass makes one draw at once; its minutes part was 0 both before and
    // after, so no extra minute of gold.
    int drawnAfter = 0;
    for (int j = 0; j < 5; ++j) {
        drawnAfter += collected["timeReward"]["jewels"][j].get<int>();
    }
    EXPECT_EQ(drawnAfter, 2);
    EXPECT_EQ(collected["timeReward"]["gold"], 0);
    EXPECT_EQ(collected["prefs"]["TimeRewardGold"], 0);
    EXPECT_EQ(collected["prefs"]["LastRewardGettingTime"],
              collected["timeReward"]["lastCollection"]);
}

TEST(IdleRewardInTheLobby, AClockFarAheadOrSetBackLeavesTheWalletValid) {
    BinaryRun run;
    // A century away at a high level: every counter stops at the limit.
    ASSERT_EQ(run.RunScript(Seed(1000, kClockUtc - std::chrono::days{36'525}) + kClockLine +
                            kOpenAndCollect),
              0)
        << run.Errors();
    const auto ahead = run.Dump("collected");
    ASSERT_FALSE(ahead.is_discarded());
    constexpr int kMax = 2'147'483'647;
    EXPECT_EQ(ahead["wallet"]["gold"], kMax);
    EXPECT_EQ(ahead["prefs"]["TotalGold"], kMax);
    for (const char* name : {"ruby", "emerald", "sapphire", "amethyst"}) {
        EXPECT_GT(ahead["wallet"][name].get<int>(), 0) << name;
    }

    // The same store, a day before the last collection: nothing is paid,
    // nothing is taken, and the dates move to the clock.
    ASSERT_EQ(run.RunScript("clock 2026-12-26T19:30:00+09:00\n"
                            "until-scene 1\n"
                            "wait 2\n"
                            "dump {dir}/back.json\n"
                            "tap 621 800\n"
                            "wait 0.5\n"
                            "tap 621 674\n"
                            "until-scene 2\n"
                            "wait 1\n"
                            "dump {dir}/running.json\n"),
              0)
        << run.Errors();
    const auto back = run.Dump("back");
    ASSERT_FALSE(back.is_discarded());
    EXPECT_EQ(back["wallet"]["gold"], kMax);
    EXPECT_EQ(back["timeReward"]["gold"], 0);
    EXPECT_EQ(back["timeReward"]["jewels"], (nlohmann::json{0, 0, 0, 0, 0}));
    EXPECT_EQ(back["timeReward"]["playSeconds"].get<std::int64_t>() < 10, true);
    EXPECT_EQ(back["prefs"]["PreNow"], back["timeReward"]["preNow"]);
    EXPECT_EQ(run.Dump("running")["scene"], 2) << "the game plays on";
}

}  // namespace
