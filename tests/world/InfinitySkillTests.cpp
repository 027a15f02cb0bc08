/*
 * Turns the best metres kept in the preference store into owned skills, and the metres of a run
 * into difficulty and world level. A test writes or earns a best under InfinityScore, StartScene
 * builds the counter and then the skill holder, and ownership is read back from InfinityStat's
 * static table. That table outlives scenes, so the fixture resets it before and after each test.
 * Metres given to PlusScore reach the store at once, but the table takes them in only at the next
 * scene start.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/PlayerPrefs.h"
#include "engine/Runtime.h"
#include "game/world/InfinityPedometer.h"
#include "game/world/InfinityStat.h"
#include "game/world/Matrix.h"

namespace {

using dw::GameTag;
using dw::InfinityPedometer;
using dw::InfinityStat;

// One scene start: the counter, then the skill holder.
class EndlessSkills : public testing::Test {
protected:
    EndlessSkills() { InfinityStat::ResetForNewRun(); }
    ~EndlessSkills() override { InfinityStat::ResetForNewRun(); }

    // The reference stays good until the counter's object is destroyed. A second start within a
    // test first destroys the old counter and runs a frame.
    InfinityPedometer& StartScene() {
        runtime.BeginBuild();
        auto& counter = runtime.CreateObject("InfinityPedometer").AddComponent<InfinityPedometer>();
        runtime.CreateObject("InfinityStat").AddComponent<InfinityStat>();
        runtime.EndBuild();
        return counter;
    }
    // A copy in table order, so that one comparison covers all eight flags.
    static std::array<bool, 8> Owned() {
        std::array<bool, 8> owned{};
        for (std::size_t i = 0; i < owned.size(); ++i) {
            owned[i] = InfinityStat::skills()[i]->isHas();
        }
        return owned;
    }
    engine::Runtime runtime{{}};
};

TEST_F(EndlessSkills, TheTableHoldsTheUnlockDepthsInSkillOrder) {
    const std::array<int, 8> depths{50, 100, 200, 300, 500, 700, 900, 1200};
    for (std::size_t i = 0; i < depths.size(); ++i) {
        EXPECT_EQ(InfinityStat::skills()[i]->unlockLevel(), depths[i]);
    }
    EXPECT_EQ(InfinityStat::Get(GameTag::InfSkillType::TrapNuff).unlockLevel(), 1200);
}

struct OwnedCase {
    int best;
    std::array<bool, 8> owned;
};

class OwnedFromTheBest : public EndlessSkills, public testing::WithParamInterface<OwnedCase> {};

TEST_P(OwnedFromTheBest, ASkillIsOwnedFromItsDepthOn) {
    engine::PlayerPrefs::SetInt("InfinityScore", GetParam().best);
    StartScene();
    EXPECT_EQ(Owned(), GetParam().owned);
}

// Ownership begins at the exact depth: 49 gives nothing, 50 the first skill. A best of 120 has
// passed 50 and 100 but not 200, so two are owned; 1199 is one metre short of the last. Empty
// braces mean eight times false.
INSTANTIATE_TEST_SUITE_P(
    Depths, OwnedFromTheBest,
    testing::Values(OwnedCase{0, {}}, OwnedCase{49, {}},
                    OwnedCase{50, {true, false, false, false, false, false, false, false}},
                    OwnedCase{120, {true, true, false, false, false, false, false, false}},
                    OwnedCase{1199, {true, true, true, true, true, true, true, false}},
                    OwnedCase{5000, {true, true, true, true, true, true, true, true}},
                    // A damaged negative best counts as none.
                    OwnedCase{-40, {}}));

TEST_F(EndlessSkills, ADepthReachedInARunCountsFromTheNextSceneAndStays) {
    InfinityPedometer& counter = StartScene();
    EXPECT_FALSE(InfinityStat::Get(GameTag::InfSkillType::Boost).isHas());
    for (int i = 0; i < 60; ++i) {
        counter.PlusScore(1);
    }
    // 60 metres pass the first depth, 50, and no other.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("InfinityScore"), 60);
    EXPECT_FALSE(InfinityStat::Get(GameTag::InfSkillType::Boost).isHas()) << "not within the run";

    runtime.Destroy(counter.gameObject());
    runtime.RunFrames(1);
    InfinityPedometer& next = StartScene();
    EXPECT_TRUE(InfinityStat::Get(GameTag::InfSkillType::Boost).isHas());

    // A wiped store does not take an owned skill back during the app's run.
    engine::PlayerPrefs::DeleteKey("InfinityScore");
    runtime.Destroy(next.gameObject());
    runtime.RunFrames(1);
    EXPECT_EQ(StartScene().bestScore(), 0);
    EXPECT_TRUE(InfinityStat::Get(GameTag::InfSkillType::Boost).isHas());
}

TEST_F(EndlessSkills, TheBestRisesOnlyWhenARunPassesIt) {
    engine::PlayerPrefs::SetInt("InfinityScore", 5);
    InfinityPedometer& counter = StartScene();
    EXPECT_EQ(counter.bestScore(), 5);
    EXPECT_EQ(counter.currentScore(), 0);
    // Three metres stay under the stored 5; three more make 6, which passes it and is written
    // through to the store.
    counter.PlusScore(3);
    EXPECT_EQ(counter.bestScore(), 5);
    counter.PlusScore(3);
    EXPECT_EQ(counter.bestScore(), 6);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("InfinityScore"), 6);
    counter.RefreshRemainMeter();  // no metre display here: nothing to do
}

// The rows fit 1 + metres / 10 for the difficulty, so 599 gives 60. The world level goes up every
// 600 metres, a fifth of the 3000 rows, and stops at 4: 4000 / 600 would be 6.
TEST_F(EndlessSkills, DifficultyAndWorldLevelFollowTheMetres) {
    InfinityPedometer& counter = StartScene();
    dw::Matrix::SetMapHeight(3000);
    struct Case {
        int metres;
        int difficulty;
        int worldLevel;
    };
    int at = 0;
    for (const Case c :
         {Case{0, 1, 0}, Case{9, 1, 0}, Case{10, 2, 0}, Case{599, 60, 0}, Case{600, 61, 1},
          Case{2399, 240, 3}, Case{2400, 241, 4}, Case{4000, 401, 4}}) {
        // PlusScore adds to the running total, so only the distance from the previous case is
        // passed.
        counter.PlusScore(c.metres - at);
        at = c.metres;
        EXPECT_EQ(counter.GetDifficulty(), c.difficulty) << c.metres;
        EXPECT_EQ(counter.GetWorldLevel(), c.worldLevel) << c.metres;
    }
    // The height is static, so this also puts it back for later tests.
    dw::Matrix::SetMapHeight(0);
    EXPECT_EQ(counter.GetWorldLevel(), 0) << "no grid: level 0";
}

}  // namespace
