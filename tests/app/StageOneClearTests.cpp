#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "content/maps/BuiltInMaps.h"
#include "game/world/GameTag.h"
#include "game/world/MapData.h"
#include "tests/app/BinaryRun.h"

namespace {

using dw::GameTag;

int Code(GameTag::UnitType type) {
    return static_cast<int>(type);
}

// The store a player would have before the last plate of stage 1: the
// tutorial done, stage 1 the highest unlocked with one of its two plates
// taken (the one at the bottom left is saved as taken), a hero grown enough
// to dig a cell per stroke, and the map's monsters and hazards already gone
// (their cells saved as dug ground), so the run down to the plate is short
// and safe. A stone saved under the entry column's last cell stops the
// descent at the plate's row.
std::string SeededStore() {
    const auto maps = dw::BuiltInMaps::Make();
    const dw::MapData& map = *maps.at(1);
    std::ostringstream lines;
    // The library's pace lets every run end show its interstitial.
    lines << "pref set Tutorial bool true\n"
             "pref set quellanLastInterval int 0\n"
             "pref set Stage int 1\n"
             "pref set StonePlateCount int 1\n"
             "pref set PlayerStrengthLv int 30\n"
             "pref set PlayerHealthLv int 30\n";
    auto cell = [&](int row, int column, int code) {
        lines << "pref set 1_" << row << '_' << column << " int " << code << '\n';
    };
    for (int row = 0; row < map.data.rows(); ++row) {
        for (int column = 0; column < map.data.columns(); ++column) {
            const int design = map.data[row][column];
            const bool monster = design >= 101 && design <= 114;
            const bool hazard = design >= 304 && design <= 312;
            if (monster || hazard) {
                cell(row, column, Code(GameTag::UnitType::SoilEmpty));
            }
        }
    }
    cell(38, 1, Code(GameTag::UnitType::EmptyStonePlate));
    cell(38, 2, Code(GameTag::UnitType::EmptyStonePlate));
    cell(20, 19, Code(GameTag::UnitType::Stone));
    return lines.str();
}

// From the lobby into stage 1, down the entry column (19) to row 19 and
// right along it to the plate at columns 33-34; the clear sequence runs
// 2 s slowed and 2 s more before the panel. Then the video for the
// multiplier (5 s), a press on the spent button, and home with the
// end-of-run interstitial on top of the fade.
constexpr const char* kClearRun =
    "until-scene 1\n"
    "wait 1\n"
    "tap TitleManager::TapToStart\n"
    "wait 2.5\n"
    "tap 621 800\n"
    "wait 0.5\n"
    "tap MapSelectionManager::OnClickPlayButton\n"
    "until-scene 2\n"
    "wait 2.5\n"
    "dump {dir}/start.json\n"
    "stick Down 9\n"
    "dump {dir}/down.json\n"
    "stick Right 5.5\n"
    "wait 5\n"
    "dump {dir}/result.json\n"
    "tap ResultManager::ShowAd\n"
    "wait 1\n"
    "dump {dir}/video.json\n"
    "wait 5\n"
    "dump {dir}/paid.json\n"
    "tap AdButton\n"
    "wait 7\n"
    "dump {dir}/again.json\n"
    "tap ResultManager::GoToLoby\n"
    "wait 1\n"
    "dump {dir}/interstitial.json\n"
    "until-scene 1 20\n"
    "wait 1\n"
    "dump {dir}/home.json\n";

class StageOneClear : public ::testing::Test, protected dw::testing::BinaryRun {};

using dw::testing::HasActiveObject;

// The saved totals of the seven kinds of the take, and the take itself.
struct Take {
    std::array<long long, 7> totals{};
    std::array<long long, 7> run{};
};

Take TakeOf(const nlohmann::json& dump) {
    const auto& wallet = dump["wallet"];
    Take take;
    const char* names[] = {"gold", "diamond", "ruby", "emerald", "sapphire", "amethyst", "opal"};
    for (int i = 0; i < 7; ++i) {
        take.totals[i] = wallet[names[i]].get<long long>();
    }
    take.run[0] = wallet["run"]["gold"].get<long long>();
    take.run[1] = wallet["run"]["diamond"].get<long long>();
    for (int i = 0; i < 5; ++i) {
        take.run[2 + i] = wallet["run"]["jewels"][i].get<long long>();
    }
    return take;
}

TEST_F(StageOneClear, TheLastPlateClearsTheStageAndTheVideoMultipliesTheTakeOnce) {
    {
        // The route is drawn for the shipped map: its plate pair on row 19
        // behind the opening at column 31, its other pair bottom left.
        const auto maps = dw::BuiltInMaps::Make();
        const auto& data = maps.at(1)->data;
        ASSERT_EQ(data[19][33], 205);
        ASSERT_EQ(data[38][1], 205);
        ASSERT_EQ(maps.at(1)->stonePlateCount(), 2);
    }
    ASSERT_EQ(RunScript(SeededStore() + kClearRun), 0) << Errors();

    const auto start = Dump("start");
    ASSERT_FALSE(start.is_discarded());
    ASSERT_EQ(start["scene"], 2);
    EXPECT_EQ(start["stage"]["current"], 1);
    EXPECT_EQ(start["grid"]["player"], (nlohmann::json{19, 0}));
    EXPECT_EQ(start["result"]["open"], false);

    const auto down = Dump("down");
    ASSERT_FALSE(down.is_discarded());
    EXPECT_EQ(down["grid"]["player"], (nlohmann::json{19, 19})) << "stopped by the stone";
    EXPECT_EQ(down["stage"]["mapPaper"].size(), 4);

    // The hero took the plate with his own stroke and the clear ran.
    const auto result = Dump("result");
    ASSERT_FALSE(result.is_discarded());
    const auto& codes = result["grid"]["codes"];
    EXPECT_EQ(codes[19][33], Code(GameTag::UnitType::EmptyStonePlate));
    EXPECT_EQ(codes[19][34], Code(GameTag::UnitType::EmptyStonePlate));
    EXPECT_EQ(result["timeScale"], 1);
    ASSERT_EQ(result["result"]["open"], true);
    EXPECT_EQ(result["result"]["plates"], "Clear");
    const int multiple = result["result"]["multiple"];
    EXPECT_GE(multiple, 2);
    EXPECT_LE(multiple, 4);
    EXPECT_EQ(result["result"]["paid"], false);
    EXPECT_EQ(result["prefs"]["Stage"], 2) << "the next stage unlocks with the clear";
    const Take before = TakeOf(result);
    long long taken = 0;
    for (long long amount : before.run) {
        taken += amount;
    }
    ASSERT_GT(taken, 0) << "some twenty soil cells dug on the way";
    // Every kind taken has its group, shown with its count.
    std::size_t shownKinds = 0;
    for (long long amount : before.run) {
        shownKinds += amount > 0 ? 1 : 0;
    }
    EXPECT_EQ(result["result"]["groups"].size(), shownKinds);

    // The placeholder video covers the game and pauses it.
    const auto video = Dump("video");
    ASSERT_FALSE(video.is_discarded());
    EXPECT_TRUE(HasActiveObject(video, "AdPlaceholder"));
    EXPECT_EQ(video["timeScale"], 0);
    EXPECT_EQ(video["result"]["paid"], false);

    const auto paid = Dump("paid");
    ASSERT_FALSE(paid.is_discarded());
    EXPECT_FALSE(HasActiveObject(paid, "AdPlaceholder"));
    EXPECT_EQ(paid["result"]["paid"], true);
    EXPECT_EQ(paid["result"]["adButton"], false);
    EXPECT_EQ(paid["prefs"]["rvWatchCount"], 1);
    const Take after = TakeOf(paid);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(after.run[i], before.run[i] * multiple) << "kind " << i;
        EXPECT_EQ(after.totals[i], before.totals[i] + before.run[i] * (multiple - 1))
            << "kind " << i;
    }

    // The spent button pays nothing more.
    const auto again = Dump("again");
    ASSERT_FALSE(again.is_discarded());
    EXPECT_FALSE(HasActiveObject(again, "AdPlaceholder"));
    const Take still = TakeOf(again);
    EXPECT_EQ(still.totals, after.totals);
    EXPECT_EQ(again["prefs"]["rvWatchCount"], 1);

    const auto interstitial = Dump("interstitial");
    ASSERT_FALSE(interstitial.is_discarded());
    EXPECT_TRUE(HasActiveObject(interstitial, "AdPlaceholder"));

    const auto home = Dump("home");
    ASSERT_FALSE(home.is_discarded());
    EXPECT_EQ(home["scene"], 1);
    EXPECT_FALSE(HasActiveObject(home, "AdPlaceholder"));
    EXPECT_EQ(home["prefs"]["Stage"], 2);
    EXPECT_FALSE(home["prefs"].contains("StonePlateCount"));
    EXPECT_EQ(home["stage"]["latest"], 2);
    EXPECT_EQ(TakeOf(home).totals, after.totals) << "the wallet keeps the paid take";
}

}  // namespace
