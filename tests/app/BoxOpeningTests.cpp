#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "game/world/GameTag.h"
#include "tests/app/BinaryRun.h"

namespace {

using Kind = dw::GameTag::UnitType;

int Code(Kind kind) {
    return static_cast<int>(kind);
}

// Stage 1 in the real program, with a box saved right under the entry
// (column 19), a gold box under it and a stone below that ends the descent;
// one gold key in the wallet. Holding the joystick down digs the box open
// (the hero steps in with that stroke), opens the gold box with the key (he
// stays), then walks into the gold box's emptied cell and stops at the
// stone.
std::string Script(const std::string& dir) {
    std::ostringstream s;
    s << "pref set Tutorial bool true\n"
         "pref set Stage int 1\n"
         "pref set GoldKeyCount int 1\n"
         "pref set PlayerStrengthLv int 30\n"
         "pref set PlayerHealthLv int 30\n"
      << "pref set 1_1_19 int " << Code(Kind::Box) << '\n'
      << "pref set 1_2_19 int " << Code(Kind::GoldBox) << '\n'
      << "pref set 1_3_19 int " << Code(Kind::Stone) << '\n'
      << "until-scene 1\n"
         "wait 1\n"
         "tap TitleManager::TapToStart\n"
         "wait 2.5\n"
         "tap 621 800\n"
         "wait 0.5\n"
         "tap 621 674\n"
         "until-scene 2\n"
         "wait 2.5\n"
         "dump "
      << dir
      << "/start.json\n"
         "key down Down\n"
         "wait 1\n"
         "dump "
      << dir
      << "/opening.json\n"
         "wait 2\n"
         "key up Down\n"
         "wait 1\n"
         "dump "
      << dir << "/end.json\n";
    return s.str();
}

class BoxOpening : public ::testing::Test, protected dw::testing::BinaryRun {};

// The heights of the active objects of that name.
std::vector<float> Heights(const nlohmann::json& dump, const std::string& name) {
    std::vector<float> ys;
    for (const auto& o : dump["objects"]) {
        if (o["name"] == name) {
            ys.push_back(o["y"].get<float>());
        }
    }
    return ys;
}

TEST_F(BoxOpening, TheHeroDigsABoxAndAGoldBoxOpenOnStageOne) {
    ASSERT_EQ(RunScript(Script(Dir().string())), 0) << Errors();

    const auto start = Dump("start");
    ASSERT_FALSE(start.is_discarded());
    ASSERT_EQ(start["scene"], 2);
    ASSERT_EQ(start["grid"]["player"], (nlohmann::json{19, 0}));
    EXPECT_EQ(start["grid"]["codes"][1][19], Code(Kind::Box));
    EXPECT_EQ(start["grid"]["codes"][2][19], Code(Kind::GoldBox));

    // Within the first second both boxes are open: their lids and the lock
    // fall, their bodies stay where the boxes stood.
    const auto opening = Dump("opening");
    ASSERT_FALSE(opening.is_discarded());
    for (const char* part : {"BoxLid", "GoldBoxLid", "GoldBoxLock"}) {
        const auto before = Heights(start, part);
        const auto after = Heights(opening, part);
        ASSERT_EQ(before.size(), 1u) << part;
        ASSERT_EQ(after.size(), 1u) << part;
        EXPECT_LT(after[0], before[0] - 1) << part;
    }
    for (const char* part : {"BoxBody", "GoldBoxBody"}) {
        EXPECT_EQ(Heights(opening, part), Heights(start, part)) << part;
    }

    const auto end = Dump("end");
    ASSERT_FALSE(end.is_discarded());
    EXPECT_EQ(end["grid"]["player"], (nlohmann::json{19, 2}));
    const int empty = Code(Kind::SoilEmpty);
    EXPECT_EQ(end["grid"]["codes"][1][19], empty);
    EXPECT_EQ(end["prefs"]["1_1_19"], empty);
    EXPECT_EQ(end["prefs"]["1_2_19"], empty);
    EXPECT_EQ(end["wallet"]["goldKey"], 0);
    EXPECT_EQ(end["prefs"]["GoldKeyCount"], 0);
    for (const char* part : {"BoxLid", "BoxBody", "GoldBoxLid", "GoldBoxLock", "GoldBoxBody"}) {
        EXPECT_TRUE(Heights(end, part).empty()) << part << " is gone after its fade";
    }

    // The box always pays something: gold, diamonds or jewels.
    const auto& run = end["wallet"]["run"];
    int jewels = 0;
    for (const auto& j : run["jewels"]) {
        jewels += j.get<int>();
    }
    EXPECT_GT(run["gold"].get<int>() + run["diamond"].get<int>() + jewels, 0);
    EXPECT_EQ(end["grid"]["codes"][3][19], Code(Kind::Stone));
}

}  // namespace
