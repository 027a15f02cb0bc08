#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "tests/app/BinaryRun.h"

namespace {

// A player's first staged run, driven through the real binary: seed the
// store, tap the lobby's pyramid, start stage 1, hold the joystick down
// (the arrow key goes the joystick's way) and read the dumped state; then
// start the program again on the same store.
//
// Screen points are pixels of the logical 1242 x 2208 screen, origin at the
// bottom-left: the pyramid stands at the middle, 300 px above the bottom
// third; the panel's start button 430 px below the screen's centre.
constexpr const char* kOpenAndStartStageOne =
    "until-scene 1\n"
    "wait 1\n"
    "tap TitleManager::TapToStart\n"
    "wait 2.5\n"
    "tap 621 800\n"
    "wait 0.5\n"
    "dump {dir}/panel.json\n"
    "tap 621 674\n"
    "until-scene 2\n"
    "wait 2.5\n"
    "dump {dir}/{name}-start.json\n";

class StagedRun : public ::testing::Test, protected dw::testing::BinaryRun {
protected:
    // The script with its dumps named after the run: "{name}" stands for
    // `name` ("{dir}" is left for RunScript()).
    static std::string Fill(std::string text, const std::string& name) {
        const std::string key = "{name}";
        for (auto at = text.find(key); at != std::string::npos; at = text.find(key)) {
            text.replace(at, key.size(), name);
        }
        return text;
    }
};

using dw::testing::HasActiveObject;

TEST_F(StagedRun, DugCellsAreSavedAndStayDugAfterARestart) {
    ASSERT_EQ(RunScript(Fill("pref set Stage int 1\n"
                             "pref set Tutorial bool true\n" +
                                 std::string(kOpenAndStartStageOne) +
                                 "key down Down\n"
                                 "wait 3\n"
                                 "key up Down\n"
                                 "wait 1\n"
                                 "dump {dir}/first-dug.json\n",
                             "first")),
              0)
        << Errors();

    const auto panel = Dump("panel");
    ASSERT_FALSE(panel.is_discarded());
    EXPECT_EQ(panel["scene"], 1);
    EXPECT_TRUE(HasActiveObject(panel, "MapSelectionPanel"));
    EXPECT_TRUE(HasActiveObject(panel, "StonePlates1")) << "stage 1, the latest, is shown";

    const auto start = Dump("first-start");
    ASSERT_FALSE(start.is_discarded());
    EXPECT_EQ(start["scene"], 2);
    EXPECT_EQ(start["stage"]["current"], 1);
    EXPECT_EQ(start["stage"]["tries"], 1);
    EXPECT_EQ(start["prefs"]["PyramidTryCount"], 1);
    EXPECT_EQ(start["grid"]["width"], 40);
    EXPECT_EQ(start["grid"]["height"], 40);
    EXPECT_EQ(start["grid"]["player"], (nlohmann::json{19, 0}));
    EXPECT_EQ(start["hero"]["health"], start["hero"]["fullHealth"]);

    // Holding down digs a shaft below the entry: every cell left behind is
    // dug ground and saved as such; the hero stands in the last one.
    const auto dug = Dump("first-dug");
    ASSERT_FALSE(dug.is_discarded());
    const int column = dug["grid"]["player"][0];
    const int depth = dug["grid"]["player"][1];
    EXPECT_EQ(column, 19);
    ASSERT_GE(depth, 2) << "a few cells dug in three seconds";
    const auto& codes = dug["grid"]["codes"];
    // A map paper on the way is taken and stepped over; its cell keeps the
    // used paper's code (19) instead of dug ground.
    for (int row = 1; row <= depth; ++row) {
        const int saved = dug["prefs"]["1_" + std::to_string(row) + "_19"];
        const int left = saved == 19 ? 19 : 42;
        EXPECT_EQ(codes[row][column], row == depth ? 41 : left) << "row " << row;
        EXPECT_TRUE(saved == 42 || saved == 19) << "row " << row << " saved as " << saved;
    }
    EXPECT_LT(dug["hero"]["health"].get<float>(), dug["hero"]["fullHealth"].get<float>())
        << "each dig costs health";

    // What the soil paid is in the wallet's totals and saved with them.
    const auto& wallet = dug["wallet"];
    const int runGold = wallet["run"]["gold"];
    EXPECT_EQ(wallet["gold"].get<int>() - runGold, start["wallet"]["gold"].get<int>());
    if (runGold > 0) {
        EXPECT_EQ(dug["prefs"]["TotalGold"], wallet["gold"]);
    }

    // A new start of the program on the same store: the shaft is still
    // there, but for cells that grew soil again (saved as soil).
    ASSERT_EQ(RunScript(Fill(kOpenAndStartStageOne, "second")), 0) << Errors();
    const auto again = Dump("second-start");
    ASSERT_FALSE(again.is_discarded());
    EXPECT_EQ(again["stage"]["tries"], 2);
    EXPECT_EQ(again["grid"]["player"], (nlohmann::json{19, 0}));
    int stillDug = 0;
    for (int row = 1; row <= depth; ++row) {
        const int code = again["grid"]["codes"][row][column];
        const std::string key = "1_" + std::to_string(row) + "_19";
        EXPECT_TRUE(code == 42 || code == 23 || code == 19) << "row " << row << " holds " << code;
        EXPECT_EQ(again["prefs"][key], code) << "row " << row;
        stillDug += code == 42 || code == 19 ? 1 : 0;
    }
    EXPECT_GE(stillDug, depth - 1) << "regrowth takes about one cell in twenty";
    EXPECT_EQ(again["wallet"]["gold"], wallet["gold"]) << "the wallet outlives the program";
}

}  // namespace
