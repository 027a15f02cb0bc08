// The boss arenas' volleys: the timer, the launchers over the shipped
// tables, overlapping volleys, and the projectiles' trigger contact with
// the hero, on the engine clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/BossVolleyTables.h"
#include "content/scenes/BossVolleyParts.h"
#include "engine/CircleCollider2D.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Transform.h"
#include "game/hero/PlayerHeath.h"
#include "game/hero/PlayerStat.h"
#include "game/monsters/BossBall.h"
#include "game/monsters/BossBallPattern.h"
#include "game/monsters/BossMeteor.h"
#include "game/monsters/BossMeteorPattern.h"
#include "game/monsters/BossObstacle.h"
#include "game/monsters/BossObstaclePattern.h"
#include "game/monsters/BossVolleyGate.h"
#include "game/monsters/StageBossSubAttack.h"
#include "game/world/GameTag.h"
#include "game/world/Matrix.h"
#include "game/world/ObjectPoolingManager.h"
#include "tests/world/StagedWorld.h"

namespace {

using dw::BossObstacle;
using dw::GameTag;
using dw::Matrix;
using dw::Position;
using dw::StageBossSubAttackData;
using dw::testing::StagedWorld;
using dw::testing::TestMap;
using Kind = GameTag::UnitType;

constexpr double kFrame = 0.01;
constexpr StageBossSubAttackData::Color32 kTint{10, 20, 30, 255};

struct Launch {
    double time;
    engine::Vec2 start;
    engine::Vec2 end;
    bool meteor;
};

// A staged scene on stage 1 of a small open map (no boss, so nothing
// starts the volleys by itself), with the stage's volley parts and a hero
// whose collider the projectiles can meet.
class Volleys : public testing::Test {
protected:
    Volleys() { dw::PlayerStat::SetHpLv(40); }

    void Enter(std::unique_ptr<TestMap> stage1 = nullptr) {
        if (!stage1) {
            stage1 = std::make_unique<TestMap>(20, dw::testing::kEmptyCode,
                                               std::initializer_list<TestMap::Cell>{});
        }
        world = std::make_unique<StagedWorld>(
            dw::testing::Maps(std::make_unique<TestMap>(20, dw::testing::kEmptyCode,
                                                        std::initializer_list<TestMap::Cell>{}),
                              std::move(stage1)));
        world->Enter(1, 1, true);
        rt().BeginBuild();
        dw::scenes::AddBossVolleys(rt());
        hero = &rt().CreateObject("Player");
        hero->tag = "Player";
        hero->AddComponent<engine::CircleCollider2D>().radius = 0.6f;
        rt().EndBuild();
        Away();
    }

    // The hero on a volley cell, or far from every cell the tests use.
    void On(Position cell) {
        const engine::Vec2 p = Matrix::GetTilePos(cell.xIdx, cell.yIdx);
        hero->transform().SetPosition({p.x, p.y, 0});
    }
    void Away() { hero->transform().SetPosition({500, 500, 0}); }

    dw::BossObstaclePattern& Pattern() const { return *dw::BossObstaclePattern::instance; }

    // Runs frames until `until` seconds from now-zero, noting launches and
    // blows; `at` acts before each frame with the time.
    void Run(double until, const std::function<void(double)>& at = {}) {
        while (Now() < until - 1e-9) {
            if (at) {
                at(Now());
            }
            const float before = world->health->currentHp;
            rt().Tick(kFrame);
            if (world->health->currentHp < before) {
                hits.push_back({Now(), before - world->health->currentHp});
            }
            NoteLaunches();
        }
    }
    double Now() const { return rt().clock().time() - zero; }
    void ResetClock() { zero = rt().clock().time(); }

    // A launch shows as a copy whose warning routine has just begun; a copy
    // is out of its pool far longer than the warning, so none is missed.
    void NoteLaunches() {
        for (BossObstacle* p : rt().FindObjectsOfType<BossObstacle>(true)) {
            const bool warning = p->gameObject().activeInHierarchy() &&
                                 p->IsRoutineRunning(BossObstacle::kRunWarningRoutine);
            bool& was = warned[p];
            if (warning && !was) {
                launches.push_back(
                    {Now(), p->startPos, p->endPos, dynamic_cast<dw::BossMeteor*>(p) != nullptr});
            }
            was = warning;
        }
    }

    engine::Runtime& rt() const { return world->runtime; }

    struct Blow {
        double time;
        float damage;
    };

    std::unique_ptr<StagedWorld> world;
    engine::GameObject* hero = nullptr;
    double zero = 0;
    std::vector<Launch> launches;
    std::vector<Blow> hits;
    std::map<const BossObstacle*, bool> warned;
};

bool Same(engine::Vec2 a, engine::Vec2 b) {
    return std::abs(a.x - b.x) < 1e-4f && std::abs(a.y - b.y) < 1e-4f;
}

TEST_F(Volleys, TheLaunchersPoolTenBallsAndTwentyMeteors) {
    Enter();
    const dw::ObjectPoolingManager& pools = *dw::ObjectPoolingManager::instance;
    ASSERT_NE(pools.FindPool("Ball"), nullptr);
    ASSERT_NE(pools.FindPool("Meteor"), nullptr);
    EXPECT_EQ(pools.FindPool("Ball")->inactiveDic.size(), 10);
    EXPECT_EQ(pools.FindPool("Meteor")->inactiveDic.size(), 20);
}

TEST_F(Volleys, ABallWarnsForASecondFliesHalfASecondAndGoesBackToItsPool) {
    Enter();
    const Position start(3, 4);
    const Position target(8, 10);
    ResetClock();
    const std::vector<Position> list{target};
    Pattern().RunBallPattern(start, list, 0, 15, kTint);
    NoteLaunches();
    ASSERT_EQ(launches.size(), 1u) << "the first ball leaves in the same frame";
    BossObstacle* ball = rt().FindObjectOfType<dw::BossBall>();
    ASSERT_NE(ball, nullptr);
    // Thrown from within a unit of the start cell's centre, exactly onto
    // the target's.
    const engine::Vec2 from = Matrix::GetTilePos(start.xIdx, start.yIdx);
    EXPECT_LE(std::abs(launches[0].start.x - from.x), 1.0f);
    EXPECT_LE(std::abs(launches[0].start.y - from.y), 1.0f);
    EXPECT_TRUE(Same(launches[0].end, Matrix::GetTilePos(target.xIdx, target.yIdx)));

    Run(0.95);
    EXPECT_TRUE(ball->warning->activeSelf()) << "the marker stays the whole second";
    const engine::Vec3 marker = ball->warning->transform().position();
    EXPECT_TRUE(Same({marker.x, marker.y}, launches[0].end));
    EXPECT_TRUE(ball->body->activeSelf()) << "a ball hangs visible at its start";
    EXPECT_FALSE(ball->circleCollider->enabled());
    Run(1.05);
    EXPECT_FALSE(ball->warning->activeSelf()) << "hidden as the travel starts";
    Run(1.55);
    EXPECT_TRUE(ball->brokenEffect->activeSelf());
    EXPECT_FALSE(ball->body->activeSelf());
    EXPECT_TRUE(ball->circleCollider->enabled()) << "the hit window is open";
    Run(1.7);
    EXPECT_FALSE(ball->circleCollider->enabled());
    Run(2.6);
    EXPECT_FALSE(ball->gameObject().activeSelf());
    EXPECT_EQ(dw::ObjectPoolingManager::instance->FindPool("Ball")->activeDic.size(), 0);
}

// The hero is hurt only if his collider meets the trigger in the 0.1 s
// after impact: 1.5 s after a ball's launch, 3 s after a meteor's.
struct ContactCase {
    const char* name;
    bool meteor;
    double arrive;  // seconds after the launch; 0: on the cell from the start
    double leave;   // 0: stays
    bool hit;
};

class ProjectileContact : public Volleys, public testing::WithParamInterface<ContactCase> {};

TEST_P(ProjectileContact, HurtsOnlyInsideTheWindowAfterImpact) {
    const ContactCase& c = GetParam();
    Enter();
    const Position target(9, 9);
    if (c.arrive == 0) {
        On(target);
    }
    ResetClock();
    const std::vector<Position> list{target};
    constexpr float kDamage = 7;
    if (c.meteor) {
        Pattern().RunMeteorPattern(list, 0, kDamage, kTint);
    } else {
        Pattern().RunBallPattern({2, 2}, list, 0, kDamage, kTint);
    }
    const double impact = c.meteor ? 3.0 : 1.5;
    Run(impact + 1.2, [&](double now) {
        if (c.arrive > 0 && now >= c.arrive && now < c.arrive + kFrame) {
            On(target);
        }
        if (c.leave > 0 && now >= c.leave && now < c.leave + kFrame) {
            Away();
        }
    });
    if (!c.hit) {
        EXPECT_TRUE(hits.empty());
        return;
    }
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_FLOAT_EQ(hits[0].damage, kDamage);
    EXPECT_GE(hits[0].time, impact - 1e-6);
    EXPECT_LE(hits[0].time, impact + 0.1 + 0.05);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, ProjectileContact,
    testing::Values(ContactCase{"BallOnTheCell", false, 0, 0, true},
                    ContactCase{"BallLeftBeforeImpact", false, 0, 1.4, false},
                    ContactCase{"BallArrivedInTheWindow", false, 1.55, 0, true},
                    ContactCase{"BallArrivedAfterTheWindow", false, 1.7, 0, false},
                    ContactCase{"MeteorOnTheCell", true, 0, 0, true},
                    ContactCase{"MeteorLeftBeforeImpact", true, 0, 2.9, false},
                    ContactCase{"MeteorArrivedInTheWindow", true, 3.05, 0, true},
                    ContactCase{"MeteorArrivedAfterTheWindow", true, 3.2, 0, false}),
    [](const testing::TestParamInfo<ContactCase>& caseInfo) {
        return std::string(caseInfo.param.name);
    });

TEST_F(Volleys, AHeroOnANeighbouringCellIsMissed) {
    Enter();
    On({10, 9});
    const std::vector<Position> list{{9, 9}, {10, 10}, {11, 8}};
    Pattern().RunMeteorPattern(list, 0, 5, kTint);
    Run(4.5);
    EXPECT_TRUE(hits.empty());
}

TEST_F(Volleys, TwoProjectilesOnOneCellHitTheHeroTwice) {
    Enter();
    const Position cell(9, 9);
    On(cell);
    ResetClock();
    // As stage 3's lists drop twice on 90,97.
    const std::vector<Position> list{{8, 9}, cell, {10, 9}, cell};
    Pattern().RunBallPattern({2, 2}, list, 0.3f, 4, kTint);
    Run(3.5);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_NEAR(hits[1].time - hits[0].time, 0.6, 0.05);
}

TEST_F(Volleys, ALaunchedProjectileKeepsItsDamageWhateverTheNextVolleyStores) {
    Enter();
    const Position cell(9, 9);
    On(cell);
    const std::vector<Position> first{cell};
    const std::vector<Position> second{{3, 3}};
    Pattern().RunMeteorPattern(first, 0, 6, kTint);
    Pattern().RunMeteorPattern(second, 0, 600, {1, 2, 3, 4});
    Run(4.5);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_FLOAT_EQ(hits[0].damage, 6);
}

// The launcher holds one volley: an older launch routine still running
// goes on over the newer list's cells at its own indices, and ends once
// its index passes either list's end. Stage 5's ball list 0 (12 cells,
// 0.4 s apart) followed 4.2 s later by list 1 (9 cells) or list 3 (12).
struct OverlapCase {
    const char* name;
    std::size_t second;
    std::size_t launches;
    bool twelfthOnSecondList;
};

class OverlappingVolleys : public Volleys, public testing::WithParamInterface<OverlapCase> {};

TEST_P(OverlappingVolleys, TheOlderRoutineReadsTheNewerList) {
    const OverlapCase& c = GetParam();
    Enter();
    const StageBossSubAttackData t = *dw::BossVolleyTables::ForStage(5);
    const auto& lists = t.ballPatternEndData;
    ResetClock();
    Pattern().RunBallPattern(t.ballPatternStartData, lists[0], t.ballPatternDelayTimes[0],
                             t.ballDamage, t.color);
    NoteLaunches();
    bool second = false;
    Run(9.0, [&](double now) {
        if (!second && now >= 4.2) {
            second = true;
            Pattern().RunBallPattern(t.ballPatternStartData, lists[c.second],
                                     t.ballPatternDelayTimes[c.second], t.ballDamage, t.color);
        }
    });
    ASSERT_EQ(launches.size(), c.launches);
    // The first eleven balls of list 0 went where list 0 says.
    for (std::size_t i = 0; i < 11; ++i) {
        EXPECT_TRUE(Same(launches[i].end, Matrix::GetTilePos(lists[0][i].xIdx, lists[0][i].yIdx)))
            << i;
    }
    // With a second list of twelve, the older routine's twelfth ball falls
    // on that list's last cell too, beside the newer routine's own.
    if (c.twelfthOnSecondList) {
        const Position last = lists[c.second][11];
        const engine::Vec2 at = Matrix::GetTilePos(last.xIdx, last.yIdx);
        EXPECT_EQ(std::count_if(launches.begin(), launches.end(),
                                [&](const Launch& l) { return Same(l.end, at); }),
                  2);
    }
}

INSTANTIATE_TEST_SUITE_P(Stage5, OverlappingVolleys,
                         testing::Values(OverlapCase{"NineCells", 1, 11 + 9, false},
                                         OverlapCase{"TwelveCells", 3, 12 + 12, true}),
                         [](const testing::TestParamInfo<OverlapCase>& caseInfo) {
                             return std::string(caseInfo.param.name);
                         });

TEST_F(Volleys, AnEmptyPoolEndsTheVolleyAtThatLaunch) {
    Enter();
    std::vector<Position> big;
    for (int i = 0; i < 12; ++i) {
        big.push_back({i, 5});
    }
    // Twelve meteors one frame apart, then twelve more: twenty in the pool.
    Pattern().RunMeteorPattern(big, 0, 1, kTint);
    Run(0.5);
    Pattern().RunMeteorPattern(big, 0, 1, kTint);
    Run(1.0);
    EXPECT_EQ(launches.size(), 20u);
    EXPECT_EQ(dw::ObjectPoolingManager::instance->FindPool("Meteor")->inactiveDic.size(), 0);
    // The rest of the second list gets nothing, even once copies return.
    Run(6.0);
    EXPECT_EQ(launches.size(), 20u);
}

// The timer: a volley one physics step after it is enabled, then the next
// after the drawn pause, each drawn between the kinds and then among the
// kind's lists. Scripted draws: pause, kind (1 ball, 0 meteor), list.
TEST_F(Volleys, TheTimerLaunchesAtOnceAndThenAfterTheDrawnPause) {
    Enter();
    dw::StageBossSubAttack* volleys = rt().FindObjectOfType<dw::StageBossSubAttack>(true);
    ASSERT_NE(volleys, nullptr);
    const StageBossSubAttackData t = *dw::BossVolleyTables::ForStage(1);
    rt().RunFrames(3);
    EXPECT_FALSE(volleys->gameObject().activeSelf()) << "quiet while no boss is awake";
    // The gate keeps it off on a map without a boss; switch it on by hand.
    rt().FindObjectOfType<dw::BossVolleyGate>()->volleys = {};
    const std::vector<double> draws{4.5, 1, 2};
    rt().random().Script(draws);
    ResetClock();
    volleys->gameObject().SetActive(true);
    EXPECT_TRUE(launches.empty());
    Run(0.2);
    ASSERT_FALSE(launches.empty());
    EXPECT_LE(launches.front().time, 0.02 + kFrame + 1e-6);
    EXPECT_EQ(dw::BossBallPattern::instance->targetPositions, t.ballPatternEndData[2]);
    // Ball list 2 has no delay: its six balls leave in six frames.
    EXPECT_EQ(launches.size(), 6u);
    const std::vector<double> next{5, 0, 1};
    rt().random().Script(next);
    Run(4.45);
    EXPECT_EQ(launches.size(), 6u) << "nothing before the pause ends";
    Run(4.6);
    EXPECT_EQ(dw::BossMeteorPattern::instance->targetPositions, t.meteorPatternEndData[1]);
    ASSERT_GT(launches.size(), 6u);
    EXPECT_TRUE(launches[6].meteor);
    // Disabled, it starts nothing more; the volley under way launches in
    // full (six meteors, 0.4 s apart).
    volleys->SetEnabled(false);
    Run(12);
    EXPECT_EQ(launches.size(), 6u + t.meteorPatternEndData[1].size());
    EXPECT_FALSE(volleys->IsRoutineRunning(dw::StageBossSubAttack::kCheckRoutine));
}

// Every volley target of the shipped maps lands where the staged layout
// draws an open cell of its boss arena (floor, soil or a walking monster's
// cell): a volley cell c lies over map column c - 1. The gate finds the
// stage's boss.
class ShippedArena : public testing::TestWithParam<int> {
protected:
    // The shipped stage entered with its volleys, two frames in.
    void SetUp() override {
        const int stage = GetParam();
        world.Enter(stage, stage);
        world.runtime.BeginBuild();
        dw::scenes::AddBossVolleys(world.runtime);
        world.runtime.EndBuild();
        world.runtime.RunFrames(2);
    }

    StagedWorld world;
};

TEST_P(ShippedArena, EveryTargetFallsOnAnOpenCellBesideTheBoss) {
    const int stage = GetParam();
    const StageBossSubAttackData t = *dw::BossVolleyTables::ForStage(stage);
    const dw::MatrixSpawner& layout = world.spawner();
    auto open = [](int code) {
        const auto k = static_cast<Kind>(code);
        return k == Kind::Empty || k == Kind::SoilEmpty || k == Kind::Soil || k == Kind::Player ||
               k == Kind::Mummy || k == Kind::Skeleton || k == Kind::Zombie || k == Kind::Skull;
    };
    auto check = [&](const char* kind, const std::vector<std::vector<Position>>& lists) {
        for (std::size_t l = 0; l < lists.size(); ++l) {
            for (const Position& p : lists[l]) {
                const int column = p.xIdx - 1;
                ASSERT_TRUE(column >= 0 && column < Matrix::mapWidth() && p.yIdx >= 0 &&
                            p.yIdx < Matrix::mapHeight());
                const engine::Vec2 lands = Matrix::GetTilePos(p.xIdx, p.yIdx);
                EXPECT_TRUE(Same(lands, layout.StagedCellPosition(column, p.yIdx)));
                EXPECT_TRUE(open(Matrix::unitStateList[p.yIdx][column]))
                    << kind << " list " << l << " cell " << p.xIdx << "," << p.yIdx << " holds "
                    << Matrix::unitStateList[p.yIdx][column];
            }
        }
    };
    check("ball", t.ballPatternEndData);
    check("meteor", t.meteorPatternEndData);

    const auto* gate = world.runtime.FindObjectOfType<dw::BossVolleyGate>();
    ASSERT_NE(gate, nullptr);
    ASSERT_TRUE(gate->bossCell().has_value());
    const Kind bosses[] = {Kind::Anubis, Kind::Osiris, Kind::Set, Kind::Sekhmet, Kind::La};
    const Position& boss = *gate->bossCell();
    EXPECT_EQ(Matrix::unitStateList[boss.yIdx][boss.xIdx], static_cast<int>(bosses[stage - 1]));
    // The balls start on or beside the boss.
    const Position& s = t.ballPatternStartData;
    EXPECT_LE(std::abs(s.xIdx - 1 - boss.xIdx), 3);
    EXPECT_LE(std::abs(s.yIdx - boss.yIdx), 3);
}

// Walking down to the boss wakes it with the activity window, and with it
// the arena's volleys: the first falls on one of the stage's lists.
TEST_P(ShippedArena, TheVolleysStartWhenTheHeroReachesTheBoss) {
    const int stage = GetParam();
    const auto* gate = world.runtime.FindObjectOfType<dw::BossVolleyGate>();
    ASSERT_TRUE(gate != nullptr && gate->bossCell().has_value());
    EXPECT_FALSE(gate->volleys->activeSelf()) << "the boss sleeps while the hero is far";
    const Position boss = *gate->bossCell();
    using D = GameTag::Direction;
    while (Matrix::playerXIdx != boss.xIdx) {
        world.Step(Matrix::playerXIdx < boss.xIdx ? D::Right : D::Left);
    }
    while (Matrix::playerYIdx < boss.yIdx - 4) {
        world.Step(D::Down);
    }
    world.runtime.RunFrames(3);
    EXPECT_TRUE(gate->volleys->activeSelf());
    const StageBossSubAttackData t = *dw::BossVolleyTables::ForStage(stage);
    const auto& balls = dw::BossBallPattern::instance->targetPositions;
    const auto& meteors = dw::BossMeteorPattern::instance->targetPositions;
    const bool ballVolley =
        std::ranges::find(t.ballPatternEndData, balls) != t.ballPatternEndData.end();
    const bool meteorVolley =
        std::ranges::find(t.meteorPatternEndData, meteors) != t.meteorPatternEndData.end();
    EXPECT_NE(ballVolley, meteorVolley) << "one volley, from the stage's own lists";
}

INSTANTIATE_TEST_SUITE_P(Stages, ShippedArena, testing::Values(1, 2, 3, 4, 5));

// The gate runs the timer while the boss's object is awake and stops it
// for good once the boss is gone from its cell.
TEST_F(Volleys, TheArenaVolleysRunWhileTheBossIsAwake) {
    // Anubis (1 by 2) beside the entry, inside the start window.
    auto map = std::make_unique<TestMap>(20, dw::testing::kEmptyCode,
                                         std::initializer_list<TestMap::Cell>{{6, 3, 110}});
    Enter(std::move(map));
    rt().RunFrames(2);
    const auto* gate = rt().FindObjectOfType<dw::BossVolleyGate>();
    ASSERT_NE(gate, nullptr);
    ASSERT_TRUE(gate->bossCell().has_value());
    EXPECT_EQ(*gate->bossCell(), Position(6, 3));
    engine::GameObject& timer = *gate->volleys;
    engine::GameObject& boss = *StagedWorld::At(6, 3);
    EXPECT_TRUE(timer.activeSelf());
    boss.SetActive(false);
    rt().RunFrames(2);
    EXPECT_FALSE(timer.activeSelf()) << "the boss left the activity window";
    boss.SetActive(true);
    rt().RunFrames(2);
    EXPECT_TRUE(timer.activeSelf());
    Matrix::unitStateList[3][6] = static_cast<int>(Kind::SoilEmpty);
    Matrix::unitStateList[4][6] = static_cast<int>(Kind::SoilEmpty);
    rt().RunFrames(2);
    EXPECT_FALSE(timer.activeSelf()) << "the boss died";
}

}  // namespace
