// The boss volley tables as shipped. Where their cells land on the maps is
// checked with the maps (BuiltInMapsTests).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "content/BossVolleyTables.h"

namespace {

using dw::BossVolleyTables;
using dw::Position;
using dw::StageBossSubAttackData;

// A stage without a boss gives an empty optional, not a default table, so callers have to check
// before they read. The numbers just outside the range are tried on both sides, and a negative one
// as well.
TEST(BossVolleyTables, OnlyTheFiveBossStagesHaveTables) {
    EXPECT_FALSE(BossVolleyTables::ForStage(0).has_value()) << "the tutorial has no boss";
    EXPECT_FALSE(BossVolleyTables::ForStage(6).has_value());
    EXPECT_FALSE(BossVolleyTables::ForStage(-1).has_value());
    for (int stage = BossVolleyTables::kFirstStage; stage <= BossVolleyTables::kLastStage;
         ++stage) {
        EXPECT_TRUE(BossVolleyTables::ForStage(stage).has_value()) << stage;
    }
}

struct StageFacts {
    int stage;
    Position ballStart;
    float ballDamage;
    float meteorDamage;
    StageBossSubAttackData::Color32 color;
    // Number of separate volleys of balls a stage can draw from, not the number of balls in one of
    // them.
    std::size_t ballLists;
    std::size_t meteorLists;
};

class StageTable : public testing::TestWithParam<StageFacts> {
protected:
    // Dereferences without a check, which holds because the suite is instantiated for stages 1 to
    // 5 alone. The table is handed out as a copy.
    StageBossSubAttackData Table() const { return *BossVolleyTables::ForStage(GetParam().stage); }
};

TEST_P(StageTable, HoldsTheStagesStartDamageColourAndLists) {
    const StageFacts& f = GetParam();
    const StageBossSubAttackData t = Table();
    EXPECT_EQ(t.ballPatternStartData, f.ballStart);
    EXPECT_FLOAT_EQ(t.ballDamage, f.ballDamage);
    EXPECT_FLOAT_EQ(t.meteorDamage, f.meteorDamage);
    EXPECT_EQ(t.color, f.color);
    EXPECT_FLOAT_EQ(t.minRunningTime, 4.0f);
    EXPECT_FLOAT_EQ(t.maxRunningTime, 6.0f);
    ASSERT_EQ(t.ballPatternEndData.size(), f.ballLists);
    ASSERT_EQ(t.meteorPatternEndData.size(), f.meteorLists);
    // One delay per list, and no empty list (a drawn list always launches).
    EXPECT_EQ(t.ballPatternDelayTimes.size(), f.ballLists);
    // Lists and delays are matched by index, so a missing delay would leave the last list without
    // one.
    EXPECT_EQ(t.meteorPatternDelayTimes.size(), f.meteorLists);
    for (const auto& list : t.ballPatternEndData) {
        EXPECT_FALSE(list.empty());
    }
    for (const auto& list : t.meteorPatternEndData) {
        EXPECT_FALSE(list.empty());
    }
}

// Every list but stage 5's ball list 0 has launched its last projectile
// before the next volley can start (4 s after the first launch): that list
// alone can overlap the next volley on its launcher.
TEST_P(StageTable, OnlyStage5BallList0OutlastsTheShortestPause) {
    const StageBossSubAttackData t = Table();
    // Seconds from the first launch to the last: n projectiles have n - 1 pauses between them.
    // Eight balls at 0.5 s take 3.5 s. The list must not be empty, since the size is unsigned and
    // subtracting 1 from 0 would wrap round.
    auto span = [](const std::vector<Position>& list, float delay) {
        return static_cast<float>(list.size() - 1) * delay;
    };
    for (std::size_t i = 0; i < t.ballPatternEndData.size(); ++i) {
        // Reaching the shortest pause exactly already counts as outlasting it. Stage 5's ball list
        // 0 has 12 balls at 0.4 s, so it takes 11 * 0.4 = 4.4 s against a pause of 4 s.
        const bool outlasts =
            span(t.ballPatternEndData[i], t.ballPatternDelayTimes[i]) >= t.minRunningTime;
        EXPECT_EQ(outlasts, GetParam().stage == 5 && i == 0) << "ball list " << i;
    }
    for (std::size_t i = 0; i < t.meteorPatternEndData.size(); ++i) {
        EXPECT_LT(span(t.meteorPatternEndData[i], t.meteorPatternDelayTimes[i]), t.minRunningTime)
            << "meteor list " << i;
    }
}

// After the stage number and the start cell come ball damage before meteor damage, and the number
// of ball lists before that of meteor lists.
INSTANTIATE_TEST_SUITE_P(
    Stages, StageTable,
    testing::Values(StageFacts{1, {7, 36}, 15, 20, {255, 176, 6, 255}, 6, 4},
                    StageFacts{2, {16, 67}, 40, 60, {29, 163, 70, 255}, 6, 6},
                    StageFacts{3, {93, 96}, 280, 320, {18, 37, 48, 255}, 5, 4},
                    StageFacts{4, {5, 91}, 1800, 2500, {163, 29, 29, 255}, 5, 2},
                    StageFacts{5, {96, 93}, 20000, 35000, {255, 0, 0, 255}, 4, 5}),
    [](const testing::TestParamInfo<StageFacts>& caseInfo) {
        return "Stage" + std::to_string(caseInfo.param.stage);
    });

// The cells form a block, 8 to 11 by 37 to 38, and their order is compared too, as it is the
// launch order. List 2 is the contrast: with a delay of 0 its balls start together.
TEST(BossVolleyTables, Stage1BallList5IsEightBallsHalfASecondApart) {
    const StageBossSubAttackData t = *BossVolleyTables::ForStage(1);
    EXPECT_EQ(t.ballPatternEndData[5],
              (std::vector<Position>{
                  {8, 37}, {8, 38}, {9, 37}, {9, 38}, {10, 37}, {10, 38}, {11, 37}, {11, 38}}));
    EXPECT_FLOAT_EQ(t.ballPatternDelayTimes[5], 0.5f);
    EXPECT_FLOAT_EQ(t.ballPatternDelayTimes[2], 0.0f);
}

TEST(BossVolleyTables, Stage3ListsThatDropTwiceOn90_97) {
    const StageBossSubAttackData t = *BossVolleyTables::ForStage(3);
    auto twice = [](const std::vector<Position>& list) {
        return std::count(list.begin(), list.end(), Position(90, 97)) == 2;
    };
    // One flag per list, so the comparison also fixes which lists repeat the cell: ball lists 2
    // and 3, and meteor list 0.
    std::vector<bool> balls;
    for (const auto& list : t.ballPatternEndData) {
        balls.push_back(twice(list));
    }
    std::vector<bool> meteors;
    for (const auto& list : t.meteorPatternEndData) {
        meteors.push_back(twice(list));
    }
    EXPECT_EQ(balls, (std::vector<bool>{false, false, true, true, false}));
    EXPECT_EQ(meteors, (std::vector<bool>{true, false, false, false}));
    // No other cell repeats within a list anywhere in the tables.
    for (int stage = 1; stage <= 5; ++stage) {
        const StageBossSubAttackData s = *BossVolleyTables::ForStage(stage);
        std::vector<std::vector<Position>> all = s.ballPatternEndData;
        // Ball lists come first, so in stage 3, with its five ball lists, index 5 in a failure
        // message is meteor list 0.
        all.insert(all.end(), s.meteorPatternEndData.begin(), s.meteorPatternEndData.end());
        for (std::size_t i = 0; i < all.size(); ++i) {
            const std::vector<Position>& list = all[i];
            // Counts entries that already occurred earlier in the list. A cell present twice adds
            // 1 and one present three times adds 2; the first entry has nothing before it and adds
            // 0.
            std::size_t repeats = 0;
            for (std::size_t a = 0; a < list.size(); ++a) {
                repeats += static_cast<std::size_t>(
                    std::count(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(a),
                               list[a]) > 0);
            }
            // The double drop on (90, 97) uses up the single repeat allowed, so a second repeated
            // cell in the same list would give 2 and fail.
            EXPECT_EQ(repeats, stage == 3 && twice(list) ? 1u : 0u)
                << "stage " << stage << " list " << i;
        }
    }
}

// List 0 and list 3 are equally long, so it is the delay that makes list 0 the one to overrun:
// twelve balls stay under 4 s only with a delay below about 0.36 s.
TEST(BossVolleyTables, Stage5BallListsOfTwelveAndNine) {
    const StageBossSubAttackData t = *BossVolleyTables::ForStage(5);
    EXPECT_EQ(t.ballPatternEndData[0].size(), 12u);
    EXPECT_FLOAT_EQ(t.ballPatternDelayTimes[0], 0.4f);
    EXPECT_EQ(t.ballPatternEndData[1].size(), 9u);
    EXPECT_EQ(t.ballPatternEndData[3].size(), 12u);
    // The largest meteor volley.
    EXPECT_EQ(t.meteorPatternEndData[0].size(), 12u);
}

}  // namespace
