// The endless game scene as the game builds it, entered from the lobby: the
// hero's steps and what they lay and clear, the metre display with its next
// skill and unlock animation, and the skills owned from the saved best in
// both game scenes.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "content/GameSetup.h"
#include "content/scenes/SceneTable.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/PlayerPrefs.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "game/hero/PlayerMover.h"
#include "game/hero/PlayerStat.h"
#include "game/hero/PlayerStrength.h"
#include "game/progression/RelicStat.h"
#include "game/world/GameTag.h"
#include "game/world/InfinityMapSpawner.h"
#include "game/world/InfinityPedometer.h"
#include "game/world/InfinityPedometerUI.h"
#include "game/world/InfinityRewardAcquireEffect.h"
#include "game/world/InfinityStat.h"
#include "game/world/Matrix.h"
#include "game/world/StageManager.h"

namespace {

using dw::GameTag;
using dw::InfinityMapSpawner;
using dw::InfinityPedometer;
using dw::InfinityPedometerUI;
using dw::InfinityStat;
using dw::Matrix;
using Dir = GameTag::Direction;

constexpr double kFrame = 1.0 / 60;
constexpr int kSoilEmpty = static_cast<int>(GameTag::UnitType::SoilEmpty);
constexpr int kPlayer = static_cast<int>(GameTag::UnitType::Player);

// A fresh app run with a saved best, through the boot scene and the lobby
// into a game scene (3 the endless one, 2 the staged one).
class GameSceneRun {
public:
    explicit GameSceneRun(int best, int scene = 3) {
        dw::InstallGame(rt, true);
        dw::RelicStat::ResetForNewRun();
        InfinityStat::ResetForNewRun();
        dw::PlayerStat::ResetForNewRun();
        engine::PlayerPrefs::SetBool("Tutorial", true);
        engine::PlayerPrefs::SetInt("Stage", 1);
        engine::PlayerPrefs::SetInt("InfinityScore", best);
        rt.LoadScene(0);
        rt.Tick(kFrame);
        rt.Tick(kFrame);
        dw::StageManager::isInfinityMode = scene == 3;
        rt.LoadScene(scene);
        rt.Tick(kFrame);
    }
    ~GameSceneRun() {
        dw::StageManager::isInfinityMode = false;
        InfinityStat::ResetForNewRun();
        dw::RelicStat::ResetForNewRun();
    }

    InfinityPedometer& Counter() const { return *InfinityPedometer::instance; }
    InfinityPedometerUI& Display() const { return *InfinityPedometerUI::instance; }
    InfinityMapSpawner& Spawner() const { return *InfinityMapSpawner::instance; }
    // One downward step's calls to the counter, as the hero's mover makes them.
    void Metre() const {
        Counter().PlusScore(1);
        Counter().RefreshRemainMeter();
    }
    // A step of the hero, and time for its slide.
    void Step(Dir dir) {
        dw::PlayerMover::instance->Move(dir);
        rt.RunSeconds(0.35);
    }

    engine::Runtime rt{{.scenes = dw::BuildSceneRegistry()}};
};

TEST(EndlessScene, StartsWithTheHeroOnTopOfTheStartChunk) {
    GameSceneRun run(0);
    ASSERT_EQ(run.rt.activeScene().buildIndex, 3);
    ASSERT_TRUE(InfinityMapSpawner::instance);
    ASSERT_TRUE(dw::PlayerMover::instance);
    EXPECT_EQ(Matrix::playerXIdx, 4);
    EXPECT_EQ(Matrix::playerYIdx, 0);
    EXPECT_EQ(Matrix::unitStateList[0][4], kPlayer);
    EXPECT_EQ(run.Spawner().totalSpawnIdx, 9);
    EXPECT_EQ(dw::PlayerMover::instance->transform().position(), engine::Vec3(0, 0, 0));
}

struct StepCase {
    const char* name;
    Dir dir;
    int dx;
    int dy;  // 0 for a refused or sideways step
};

class EndlessStep : public testing::TestWithParam<StepCase> {};

TEST_P(EndlessStep, OnlyADownwardStepCountsAMetreAndLaysARow) {
    GameSceneRun run(0);
    const StepCase& c = GetParam();
    const bool refused = c.dir == Dir::Up || c.dir == Dir::LeftUp || c.dir == Dir::RightUp;
    engine::GameObject* camera = run.rt.Find("CameraRig");
    ASSERT_NE(camera, nullptr);
    // The grid as the step leaves it, before the units around react.
    dw::PlayerMover::instance->Move(c.dir);
    EXPECT_EQ(Matrix::unitStateList[0][4], refused ? kPlayer : kSoilEmpty);
    EXPECT_EQ(Matrix::unitStateList[c.dy][4 + c.dx], kPlayer);
    run.rt.RunSeconds(0.35);
    EXPECT_EQ(Matrix::playerXIdx, 4 + c.dx);
    EXPECT_EQ(Matrix::playerYIdx, c.dy);
    EXPECT_EQ(run.Counter().currentScore(), c.dy);
    EXPECT_EQ(run.Spawner().totalSpawnIdx, 9 + c.dy);
    const float cell = Matrix::oneUnitSize;
    const engine::Vec3 at = dw::PlayerMover::instance->transform().position();
    EXPECT_NEAR(at.x, static_cast<float>(c.dx) * cell, 1e-4);
    EXPECT_NEAR(at.y, -static_cast<float>(c.dy) * cell, 1e-4);
    EXPECT_EQ(camera->transform().position().x, 0) << "the camera follows in y only";
    EXPECT_NEAR(camera->transform().position().y, at.y, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(
    Directions, EndlessStep,
    testing::Values(StepCase{"Down", Dir::Down, 0, 1}, StepCase{"LeftDown", Dir::LeftDown, -1, 1},
                    StepCase{"RightDown", Dir::RightDown, 1, 1}, StepCase{"Left", Dir::Left, -1, 0},
                    StepCase{"Right", Dir::Right, 1, 0}, StepCase{"Up", Dir::Up, 0, 0},
                    StepCase{"LeftUp", Dir::LeftUp, 0, 0}, StepCase{"RightUp", Dir::RightUp, 0, 0}),
    [](const testing::TestParamInfo<StepCase>& caseInfo) {
        return std::string(caseInfo.param.name);
    });

// Straight and diagonal steps lay and clear alike; sideways ones neither.
TEST(EndlessScene, RowsAreClearedSixBehindWhicheverWayTheHeroGoesDown) {
    GameSceneRun run(0);
    const Dir steps[] = {Dir::Down,  Dir::LeftDown, Dir::Left,      Dir::RightDown, Dir::Down,
                         Dir::Right, Dir::LeftDown, Dir::RightDown, Dir::Down};
    int metres = 0;
    for (const Dir dir : steps) {
        run.Step(dir);
        if (dir != Dir::Left && dir != Dir::Right) {
            ++metres;
        }
        SCOPED_TRACE("after " + std::to_string(metres) + " metres");
        EXPECT_EQ(Matrix::playerYIdx, metres);
        EXPECT_EQ(run.Spawner().totalSpawnIdx, metres + 9);
        EXPECT_EQ(run.Spawner().topPatternIdx, metres < 6 ? 0 : metres - 5);
    }
    for (int row = 0; row < metres - 5; ++row) {
        for (int column = 0; column < 9; ++column) {
            EXPECT_FALSE(Matrix::unitList[row][column]) << row << "," << column;
        }
    }
    EXPECT_TRUE(Matrix::unitList[metres - 5][0]) << "the wall of the oldest row still held";
}

std::string SkillSprite(int idx) {
    return "InfSkill" + std::string(GameTag::Name(static_cast<GameTag::InfSkillType>(idx)));
}

struct DisplayCase {
    const char* name;
    int best;    // saved before the run
    int metres;  // of this run
    const char* remain;
    bool animates;
    int target;        // the shown target once the animation is over
    bool targetShown;  // the target widgets, once it is over
    bool groupShown;   // the whole next-reward group
};

class MetreDisplay : public testing::TestWithParam<DisplayCase> {};

TEST_P(MetreDisplay, ShowsTheNextSkillAndPlaysTheUnlockWhenTheBestPassesIt) {
    const DisplayCase& c = GetParam();
    GameSceneRun run(c.best);
    InfinityPedometerUI& ui = run.Display();
    engine::Text& remain = *ui.nextRewardRemainMeterText;
    for (int i = 0; i < c.metres; ++i) {
        run.Metre();
    }
    EXPECT_EQ(remain.text(), c.remain);
    EXPECT_EQ(ui.currentMeterText->text(), c.metres == 0 ? "0m" : std::to_string(c.metres) + "m")
        << "the scene's text until the first metre";
    EXPECT_EQ(remain.gameObject().activeSelf(), !c.animates) << "hidden while it plays";
    run.rt.RunSeconds(1.6);
    EXPECT_EQ(run.Counter().preIdx(), c.target);
    if (c.groupShown) {
        EXPECT_EQ(ui.targetRewardImage->sprite(), SkillSprite(c.target));
    }
    EXPECT_EQ(remain.gameObject().activeSelf(), c.targetShown);
    EXPECT_EQ(ui.arrow->activeSelf(), c.targetShown);
    EXPECT_EQ(ui.targetRewardImage->gameObject().activeSelf(), c.targetShown);
    EXPECT_EQ(ui.nextReward->activeSelf(), c.groupShown);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("InfinityScore"), std::max(c.best, c.metres));
}

INSTANTIATE_TEST_SUITE_P(
    Runs, MetreDisplay,
    testing::Values(DisplayCase{"FirstRunAtStart", 0, 0, "50M", false, 0, true, true},
                    DisplayCase{"FirstRunReachesTheFirstSkill", 0, 50, "50M", true, 1, true, true},
                    DisplayCase{"BestOf120AtStart", 120, 0, "200M", false, 2, true, true},
                    DisplayCase{"BestOf120After30", 120, 30, "170M", false, 2, true, true},
                    DisplayCase{"BestOf120Reaches200", 120, 200, "100M", true, 3, true, true},
                    // Depths the best already passed play nothing.
                    DisplayCase{"ARunBelowTheBest", 300, 250, "250M", false, 4, true, true},
                    // Past the last skill the target falls back to the first, the
                    // animation plays once and its end hides the target for the run.
                    DisplayCase{"PassingTheLastSkill", 1100, 1200, "-1150M", true, 0, false, true},
                    DisplayCase{"EverySkillOwnedAtStart", 1500, 3, "47M", false, 0, true, false}),
    [](const testing::TestParamInfo<DisplayCase>& caseInfo) {
        return std::string(caseInfo.param.name);
    });

// The unlock as the first skill's depth is passed: a second of rising,
// growing, spinning and fading in, then half a second back to rest.
TEST(MetreDisplay, TheUnlockRisesForASecondAndSettlesInHalfOne) {
    GameSceneRun run(0);
    const dw::InfinityRewardAcquireEffect& effect = *dw::InfinityRewardAcquireEffect::instance;
    const engine::Transform& picture = effect.rewardImageTr->transform();
    const engine::Text& caption = *effect.acquireText;
    // Hung from a corner of a sized slot, the picture's anchored position
    // differs from its local one; the animation moves the local one.
    effect.rewardImageTr->anchorMin = effect.rewardImageTr->anchorMax = {0, 0};
    engine::RectTransform::Of(picture.parent()->gameObject()).SetSize({200, 200});
    for (int i = 0; i < 50; ++i) {
        run.Metre();
    }
    EXPECT_FLOAT_EQ(picture.localPosition().x, 0);
    EXPECT_FLOAT_EQ(picture.localPosition().y, -850);
    EXPECT_FLOAT_EQ(picture.localScale().x, 600);
    EXPECT_FLOAT_EQ(caption.alpha(), 0);

    float highest = -1e9f;
    float largest = 0;
    float opaquest = 0;
    double highestAt = 0;
    // Degrees turned about the vertical axis, each restart of a turn unwrapped.
    float turned = 0;
    float lastY = picture.localEulerAngles().y;
    for (int frame = 1; frame <= 96; ++frame) {
        run.rt.Tick(kFrame);
        const engine::Vec3 at = picture.localPosition();
        if (at.y > highest) {
            highest = at.y;
            highestAt = frame * kFrame;
        }
        largest = std::max(largest, picture.localScale().x);
        opaquest = std::max(opaquest, caption.alpha());
        const engine::Vec3 euler = picture.localEulerAngles();
        EXPECT_FLOAT_EQ(euler.x, 0) << frame;
        EXPECT_FLOAT_EQ(euler.z, 0) << frame;
        float delta = euler.y - lastY;
        if (delta < -180) {
            delta += 360;
        }
        turned += delta;
        lastY = euler.y;
    }
    EXPECT_NEAR(highest, -750, 0.5f);
    EXPECT_NEAR(highestAt, 1.0, 2 * kFrame);
    EXPECT_NEAR(largest, 900, 1);
    EXPECT_NEAR(opaquest, 1, 0.01f);
    EXPECT_NEAR(turned, 7 * 360, 1) << "seven whole turns";
    // At rest again.
    EXPECT_FLOAT_EQ(picture.localPosition().y, -850);
    EXPECT_FLOAT_EQ(picture.localScale().x, 600);
    EXPECT_FLOAT_EQ(caption.alpha(), 0);
    EXPECT_TRUE(run.Display().nextRewardRemainMeterText->gameObject().activeSelf());
}

// The arrow beside the next skill bobs down 40 units and back each second.
TEST(MetreDisplay, TheArrowBobsDownAndBack) {
    GameSceneRun run(0);
    const engine::RectTransform& arrow =
        *run.Display().arrow->GetComponent<engine::RectTransform>();
    const float rest = arrow.anchoredPosition().y;
    float lowest = rest;
    double lowestAt = 0;
    for (int frame = 1; frame <= 60; ++frame) {
        run.rt.Tick(kFrame);
        if (arrow.anchoredPosition().y < lowest) {
            lowest = arrow.anchoredPosition().y;
            lowestAt = frame * kFrame;
        }
    }
    EXPECT_NEAR(lowest, -1030, 0.5f);
    EXPECT_NEAR(lowestAt, 0.5, 3 * kFrame);
    EXPECT_NEAR(arrow.anchoredPosition().y, rest, 1) << "back up after a second";
}

TEST(MetreDisplay, AfterTheLastSkillLaterMetresPlayNothingMore) {
    GameSceneRun run(1195);
    for (int i = 0; i < 1200; ++i) {
        run.Metre();
    }
    run.rt.RunSeconds(1.6);
    engine::Text& remain = *run.Display().nextRewardRemainMeterText;
    run.Metre();
    // The hidden text still follows the metres; nothing shows again.
    EXPECT_EQ(remain.text(), "-1151M");
    EXPECT_FALSE(remain.gameObject().activeSelf());
    EXPECT_FALSE(run.Display().arrow->activeSelf());
    EXPECT_FALSE(run.Display().targetRewardImage->gameObject().activeSelf());
}

// Each skill is owned from a best of exactly its depth, in either game scene.
class SkillOwnership : public testing::TestWithParam<int> {};

TEST_P(SkillOwnership, EachSkillIsOwnedFromItsDepthOnAtSceneStart) {
    const int scene = GetParam();
    const std::array<int, 8> depths{50, 100, 200, 300, 500, 700, 900, 1200};
    for (std::size_t i = 0; i < depths.size(); ++i) {
        for (const int best : {depths[i] - 1, depths[i]}) {
            GameSceneRun run(best, scene);
            SCOPED_TRACE("best " + std::to_string(best));
            for (std::size_t k = 0; k < depths.size(); ++k) {
                EXPECT_EQ(InfinityStat::skills()[k]->isHas(), depths[k] <= best) << "skill " << k;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BothModes, SkillOwnership, testing::Values(2, 3),
                         [](const testing::TestParamInfo<int>& caseInfo) {
                             return caseInfo.param == 2 ? std::string("Staged")
                                                        : std::string("Endless");
                         });

// ShovelUp, owned from 100 metres, strengthens the dig in both game scenes.
TEST(SkillOwnership, AnOwnedSkillActsInBothModes) {
    for (const int scene : {2, 3}) {
        float without = 0;
        {
            GameSceneRun run(99, scene);
            without = dw::PlayerStrength::instance->strength();
        }
        GameSceneRun run(100, scene);
        EXPECT_GT(dw::PlayerStrength::instance->strength(), without) << "scene " << scene;
    }
}

}  // namespace
