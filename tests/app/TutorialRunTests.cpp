#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "content/maps/BuiltInMaps.h"
#include "game/world/MapData.h"
#include "tests/app/BinaryRun.h"

namespace {

using dw::testing::HasActiveObject;

// A new player's first launch, played through the real program from an
// empty store: the title's tap and pan, the pyramid and the stage panel,
// the tutorial map's ten steps (sticks for the hero, taps on the bag), the
// relic shop's steps and the stat shop's, each phase dumped.
//
// The route on the tutorial map: down into the first corridor and left to
// the map paper (the stone beside it goes), the bag opened and closed,
// down the opened column through the reward box, along the bottom to the
// spring (the stone above it goes), up through the mummy to the plates.
constexpr const char* kFirstLaunch =
    "until-scene 1\n"
    "wait 1\n"
    "dump {dir}/title.json\n"
    "tap TitleManager::TapToStart\n"
    "wait 1\n"
    "dump {dir}/pan.json\n"
    "wait 1.5\n"
    "dump {dir}/pyramid.json\n"
    "tap DemoButton\n"
    "wait 0.5\n"
    "dump {dir}/covered.json\n"
    "tap PyramidTouch\n"
    "wait 1\n"
    "dump {dir}/stagePanel.json\n"
    "tap MapSelectionManager::OnClickPlayButton\n"
    "until-scene 2\n"
    "wait 1\n"
    "dump {dir}/step1.json\n"
    "wait 2\n"
    "dump {dir}/step2.json\n"
    "stick Down 1.5\n"
    "stick Left 2.5\n"
    "wait 0.5\n"
    "dump {dir}/step3.json\n"
    "tap OptionButton\n"
    "wait 0.2\n"
    "tap BagButton\n"
    "wait 0.5\n"
    "dump {dir}/step4.json\n"
    "tap BagCloseButton\n"
    "wait 0.5\n"
    "dump {dir}/step5.json\n"
    "stick Left 1\n"
    "stick Down 3\n"
    "dump {dir}/step6.json\n"
    "wait 3\n"
    "dump {dir}/step7.json\n"
    "stick Down 3\n"
    "stick Right 6\n"
    "stick Up 2\n"
    "stick Left 1\n"
    "wait 0.5\n"
    "dump {dir}/step8.json\n"
    "wait 2.2\n"
    "dump {dir}/step9.json\n"
    "wait 2.8\n"
    "dump {dir}/step10.json\n"
    "stick Right 1\n"
    "stick Up 8\n"
    "until-scene 1 20\n"
    "wait 1.5\n"
    "dump {dir}/back.json\n"
    "tap RelicShopButton\n"
    "wait 0.5\n"
    "dump {dir}/relicTypes.json\n"
    "wait 2.7\n"
    "dump {dir}/relicOpening.json\n"
    "wait 2.7\n"
    "dump {dir}/relicOpen.json\n"
    "tap RelicShopManager::DoGetCha\n"
    "wait 4\n"
    "tap RelicGotchaResult\n"
    "wait 0.5\n"
    "dump {dir}/relicClose.json\n"
    "tap RelicShopQuitButton\n"
    "wait 1\n"
    "dump {dir}/statShop.json\n"
    "tap StatShopButton\n"
    "wait 0.5\n"
    "dump {dir}/statTypes.json\n"
    "wait 2.7\n"
    "dump {dir}/statRows.json\n"
    "wait 2.7\n"
    "dump {dir}/statUpgrade.json\n"
    "tap StatShopManager::UpgradeStrength\n"
    "wait 0.5\n"
    "dump {dir}/statClose.json\n"
    "tap StatShopQuitButton\n"
    "wait 1\n"
    "dump {dir}/done.json\n";

// The next launch: the title again, then the lobby with nothing more.
constexpr const char* kNextLaunch =
    "until-scene 1\n"
    "wait 1\n"
    "dump {dir}/again.json\n"
    "tap TitleManager::TapToStart\n"
    "wait 2.5\n"
    "dump {dir}/againLobby.json\n"
    "tap 621 800\n"
    "wait 0.5\n"
    "dump {dir}/againPanel.json\n";

// The steps of both tutorials, by the names of their objects.
const std::vector<std::string>& StepNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all = {
            "PyramidClickAction",
            "MapSelectionAction",
            "RelicShopClickAction",
            "RelicShopTypeDescriptionAction",
            "RelicShopOpenDescriptionAction",
            "RelicBoxOpenAction",
            "RelicShopCloseAction",
            "StatShopClickAction",
            "StatUpgradeTypeDescriptionAction",
            "StatUpgradeDescriptionAction",
            "StatUpgradeAction",
            "StatShopCloseAction",
        };
        for (int n = 1; n <= 10; ++n) {
            all.push_back("InGameTutorialAction" + std::to_string(n));
        }
        return all;
    }();
    return names;
}

// The shown steps (a step object is active only while it is shown; the
// pyramid's hint label shares the first step's name, so a step counts by
// its bubble or its own canvas's place under the steps' parent).
std::vector<std::string> ShownSteps(const nlohmann::json& dump) {
    std::vector<std::string> shown;
    const bool lobbySteps = HasActiveObject(dump, "LobbyTutorialSteps");
    const bool gameSteps = HasActiveObject(dump, "InGameTutorialSteps");
    for (const std::string& name : StepNames()) {
        const bool inGame = name.rfind("InGame", 0) == 0;
        if ((inGame ? gameSteps : lobbySteps) && HasActiveObject(dump, name)) {
            if (name == "PyramidClickAction" && !HasActiveObject(dump, "PyramidTouch")) {
                continue;
            }
            shown.push_back(name);
        }
    }
    return shown;
}

std::vector<std::string> Only(const std::string& step) {
    return {step};
}

nlohmann::json StrengthRow(const nlohmann::json& dump) {
    for (const auto& row : dump["statShop"]["rows"]) {
        if (row["name"] == "Strength") {
            return row;
        }
    }
    return {};
}

std::vector<nlohmann::json> SdkEvents(const std::filesystem::path& file) {
    std::vector<nlohmann::json> events;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        events.push_back(nlohmann::json::parse(line, nullptr, false));
    }
    return events;
}

class TutorialRun : public ::testing::Test, protected dw::testing::BinaryRun {};

TEST_F(TutorialRun, AnEmptyStoreIsLedThroughEveryStepUntilTheTutorialIsSaved) {
    {
        // The route is drawn for the shipped tutorial map: the two stones
        // the steps take away, the paper, the box, the spring and the plates.
        const auto maps = dw::BuiltInMaps::Make();
        const auto& data = maps.at(0)->data;
        EXPECT_EQ(data[2][1], 303);
        EXPECT_EQ(data[5][7], 303);
        EXPECT_EQ(data[2][2], 204);
        EXPECT_EQ(data[5][1], 201);
        EXPECT_EQ(data[6][6], 203);
        EXPECT_EQ(data[1][7], 205);
    }
    ASSERT_EQ(RunScript(kFirstLaunch), 0) << Errors();

    // The title: the camera up, the controls hidden, the tap-to-start label.
    const auto title = Dump("title");
    ASSERT_FALSE(title.is_discarded());
    EXPECT_TRUE(HasActiveObject(title, "TapToStart"));
    EXPECT_TRUE(HasActiveObject(title, "GameTitle"));
    EXPECT_FALSE(HasActiveObject(title, "StatShopButton"));
    EXPECT_TRUE(ShownSteps(title).empty());
    const auto pan = Dump("pan");
    EXPECT_FALSE(HasActiveObject(pan, "TapToStart")) << "the tap hides the button at once";
    EXPECT_TRUE(ShownSteps(pan).empty()) << "the first step waits for the pan's end";

    const auto pyramid = Dump("pyramid");
    EXPECT_TRUE(HasActiveObject(pyramid, "StatShopButton"));
    EXPECT_EQ(ShownSteps(pyramid), Only("PyramidClickAction"));
    // The overlay covers every button but the pyramid's.
    const auto covered = Dump("covered");
    EXPECT_EQ(covered["scene"], 1) << "the demo button was covered";
    EXPECT_EQ(ShownSteps(covered), Only("PyramidClickAction"));
    EXPECT_EQ(ShownSteps(Dump("stagePanel")), Only("MapSelectionAction"));

    // The tutorial map's ten steps.
    const auto step1 = Dump("step1");
    EXPECT_EQ(step1["scene"], 2);
    EXPECT_EQ(step1["stage"]["current"], 0);
    EXPECT_EQ(ShownSteps(step1), Only("InGameTutorialAction1"));
    EXPECT_EQ(ShownSteps(Dump("step2")), Only("InGameTutorialAction2")) << "after 2.5 s";
    const auto step3 = Dump("step3");
    EXPECT_EQ(ShownSteps(step3), Only("InGameTutorialAction3")) << "the paper was taken";
    EXPECT_EQ(step3["grid"]["player"], (nlohmann::json{2, 2}));
    const auto step4 = Dump("step4");
    EXPECT_EQ(ShownSteps(step4), Only("InGameTutorialAction4"));
    EXPECT_EQ(step4["bag"]["open"], true);
    EXPECT_FALSE(HasActiveObject(step4, "OptionPanel")) << "the option button is locked";
    const auto step5 = Dump("step5");
    EXPECT_EQ(ShownSteps(step5), Only("InGameTutorialAction5"));
    EXPECT_EQ(step5["bag"]["open"], false);
    const auto step6 = Dump("step6");
    EXPECT_EQ(ShownSteps(step6), Only("InGameTutorialAction6")) << "the box broke";
    EXPECT_EQ(step6["grid"]["player"], (nlohmann::json{1, 8})) << "the first stone was gone";
    EXPECT_GE(step6["prefs"]["RelicBoxCount"], 1);
    EXPECT_EQ(ShownSteps(Dump("step7")), Only("InGameTutorialAction7"));
    const auto step8 = Dump("step8");
    EXPECT_EQ(ShownSteps(step8), Only("InGameTutorialAction8")) << "the spring was taken";
    EXPECT_EQ(ShownSteps(Dump("step9")), Only("InGameTutorialAction9"));
    EXPECT_EQ(ShownSteps(Dump("step10")), Only("InGameTutorialAction10"));

    // Back in the lobby the tutorial resumes at once in the relic shop.
    const auto back = Dump("back");
    EXPECT_EQ(back["scene"], 1);
    EXPECT_FALSE(HasActiveObject(back, "TapToStart")) << "no title on the way back";
    EXPECT_EQ(ShownSteps(back), Only("RelicShopClickAction"));
    EXPECT_EQ(back["prefs"]["Stage"], 1) << "the plate unlocked the first stage";
    EXPECT_EQ(ShownSteps(Dump("relicTypes")), Only("RelicShopTypeDescriptionAction"));
    EXPECT_EQ(ShownSteps(Dump("relicOpening")), Only("RelicShopOpenDescriptionAction"));
    EXPECT_EQ(ShownSteps(Dump("relicOpen")), Only("RelicBoxOpenAction"));
    const auto relicClose = Dump("relicClose");
    EXPECT_EQ(ShownSteps(relicClose), Only("RelicShopCloseAction"));
    EXPECT_EQ(relicClose["prefs"]["RelicBoxCount"], 0) << "the map's box was opened";
    EXPECT_EQ(ShownSteps(Dump("statShop")), Only("StatShopClickAction"));
    EXPECT_EQ(ShownSteps(Dump("statTypes")), Only("StatUpgradeTypeDescriptionAction"));
    EXPECT_EQ(ShownSteps(Dump("statRows")), Only("StatUpgradeDescriptionAction"));
    const auto statUpgrade = Dump("statUpgrade");
    EXPECT_EQ(ShownSteps(statUpgrade), Only("StatUpgradeAction"));
    const auto before = StrengthRow(statUpgrade);
    EXPECT_EQ(before["buyable"], true) << "the map's take pays the first strength level";
    const auto statClose = Dump("statClose");
    EXPECT_EQ(ShownSteps(statClose), Only("StatShopCloseAction"));
    EXPECT_NE(StrengthRow(statClose)["level"], before["level"]) << "one level was bought";

    const auto done = Dump("done");
    ASSERT_FALSE(done.is_discarded());
    EXPECT_EQ(done["prefs"]["Tutorial"], true);
    EXPECT_TRUE(ShownSteps(done).empty());
    EXPECT_FALSE(HasActiveObject(done, "LobbyTutorialSteps")) << "the steps are gone";

    // Start, both checkpoints of the map, the shops' two and the end went to
    // analytics; start and end to attribution.
    std::vector<std::string> labels;
    std::vector<std::string> attribution;
    for (const auto& event : SdkEvents(Dir() / "data" / "sdk_events.jsonl")) {
        if (event.value("action", "") == "_Tutorial") {
            labels.push_back(event["label"]);
        }
        if (event.value("name", "").find("Tutorial") != std::string::npos) {
            attribution.push_back(event["name"]);
        }
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"_Start", "_Check\"1\"", "_Check\"2\"",
                                                "_Check\"2\"", "_Check\"3\"", "_End"}));
    EXPECT_EQ(attribution,
              (std::vector<std::string>{"Dunewarden_Tutorial_Start", "Dunewarden_Tutorial_End"}));

    // The next launch: the title and its pan, then the lobby and nothing
    // else; the stage panel opens from the pyramid with all its buttons.
    ASSERT_EQ(RunScript(kNextLaunch), 0) << Errors();
    const auto again = Dump("again");
    EXPECT_TRUE(HasActiveObject(again, "TapToStart"));
    const auto againLobby = Dump("againLobby");
    EXPECT_TRUE(ShownSteps(againLobby).empty());
    EXPECT_FALSE(HasActiveObject(againLobby, "LobbyTutorialSteps"));
    EXPECT_FALSE(HasActiveObject(againLobby, "TutorialCanvas"));
    EXPECT_TRUE(HasActiveObject(Dump("againPanel"), "MapSelectionPanel"));
    EXPECT_EQ(againLobby["prefs"]["Tutorial"], true);
    EXPECT_EQ(againLobby["prefs"]["Stage"], 1) << "no wipe once the tutorial is done";
}

struct RestartCase {
    const char* name;
    const char* tutorialLine;  // how "Tutorial" is stored before the launch
};

class TutorialRestart : public ::testing::TestWithParam<RestartCase>,
                        protected dw::testing::BinaryRun {};

// A run killed mid-tutorial leaves "Tutorial" absent (or, damaged, of
// another type): the next launch runs the tutorial again and wipes the
// world's progress only; purchases, the library's identity and the sound
// settings stay.
TEST_P(TutorialRestart, WipesOnlyTheWorldsProgress) {
    const std::string script = std::string(GetParam().tutorialLine) +
                               "pref set Stage int 2\n"
                               "pref set StonePlateCount int 3\n"
                               "pref set 1_3_4 int 7\n"
                               "pref set IsBgmOn bool false\n"
                               "pref set IsEsmOn bool false\n"
                               "pref set StarterPackBuy bool true\n"
                               "pref set NoAds bool true\n"
                               "pref set RelicBoxCount int 2\n"
                               "pref set quellanUUID text 24d608a94c56e59d60f281de5ea787aa\n"
                               "until-scene 1\n"
                               "wait 1\n"
                               "tap TitleManager::TapToStart\n"
                               "wait 2.5\n"
                               "dump {dir}/lobby.json\n";
    ASSERT_EQ(RunScript(script), 0) << Errors();
    const auto lobby = Dump("lobby");
    ASSERT_FALSE(lobby.is_discarded());
    EXPECT_EQ(ShownSteps(lobby), Only("PyramidClickAction"));
    const auto& prefs = lobby["prefs"];
    EXPECT_FALSE(prefs.contains("Stage"));
    EXPECT_FALSE(prefs.contains("StonePlateCount"));
    EXPECT_FALSE(prefs.contains("1_3_4"));
    EXPECT_EQ(prefs["IsBgmOn"], false);
    EXPECT_EQ(prefs["IsEsmOn"], false);
    EXPECT_EQ(prefs["StarterPackBuy"], true);
    EXPECT_EQ(prefs["NoAds"], true);
    EXPECT_EQ(prefs["RelicBoxCount"], 2);
    EXPECT_EQ(prefs["quellanUUID"], "24d608a94c56e59d60f281de5ea787aa");
}

INSTANTIATE_TEST_SUITE_P(Stored, TutorialRestart,
                         ::testing::Values(RestartCase{"Absent", ""},
                                           RestartCase{"AnInt", "pref set Tutorial int 1\n"},
                                           RestartCase{"Text", "pref set Tutorial text yes\n"}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

}  // namespace
