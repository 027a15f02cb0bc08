// The floor trap and the arrow and fire shooters on a staged map built by
// the game's own builders, timed on the engine clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/RecordingAudioBackend.h"
#include "engine/Runtime.h"
#include "engine/Transform.h"
#include "game/hero/PlayerHeath.h"
#include "game/hero/PlayerStat.h"
#include "game/monsters/ArrowShooterObject.h"
#include "game/monsters/FireShooterObject.h"
#include "game/monsters/TrapObject.h"
#include "game/monsters/TrapSpike.h"
#include "game/shell/GameEsmPlayer.h"
#include "game/world/BalanceManager.h"
#include "game/world/GameTag.h"
#include "game/world/InfinityStat.h"
#include "game/world/Matrix.h"
#include "tests/world/StagedWorld.h"

namespace {

using dw::GameTag;
using dw::Matrix;
using dw::testing::StagedWorld;
using dw::testing::TestMap;
using Kind = GameTag::UnitType;

constexpr int kSide = 25;
// The hazards stand in the middle, well away from the entry cell and every
// edge, unless a case says otherwise.
constexpr int kMid = 12;
constexpr double kFrame = 0.01;
// One frame plus one physics step: how late a test on the physics step may
// see a change that is due at a given time. Each timed wait before it may
// add up to one more frame, since a wait ends at the first frame past it.
constexpr double kSlack = kFrame + 0.02 + 1e-6;

constexpr int DesignCode(Kind kind) {
    return 301 + static_cast<int>(kind) - static_cast<int>(Kind::Soil);
}
constexpr int kStoneCode = DesignCode(Kind::Stone);

// Loaded for 3 s from the first physics step after the wake; then one
// cell per 0.05 s.
constexpr double kLaunch = 3.0;

struct Hit {
    double time;
    float damage;
};

// When a blow is due (seconds after the wake) and how many timed waits
// come before it.
struct Due {
    double time;
    int waits;
};

// A stage-0 map of open floor (the hero plays on at 0 health there) with
// the given cells; the hazard under test is woken by hand, so its cycle
// starts at a known time.
class Hazards : public testing::Test {
protected:
    Hazards() { dw::PlayerStat::SetHpLv(40); }

    void Enter(std::initializer_list<TestMap::Cell> cells) {
        Enter(std::make_unique<TestMap>(kSide, dw::testing::kEmptyCode, cells));
    }
    // The map's cells as drawn (single cells only), the hero off the grid.
    void Enter(std::unique_ptr<TestMap> map) {
        world = std::make_unique<StagedWorld>(dw::testing::Maps(std::move(map)));
        world->Enter(0, 0, true);
        heroColumn = Matrix::playerXIdx;
        heroRow = Matrix::playerYIdx;
        Matrix::unitStateList[heroRow][heroColumn] = Code(Kind::Empty);
        heroColumn = -1;
    }

    static int Code(Kind kind) { return static_cast<int>(kind); }

    // Puts the hero's cell code on a cell (the way the hazards find him),
    // clearing his last one.
    void PutHero(int column, int row) {
        if (heroColumn >= 0) {
            Matrix::unitStateList[heroRow][heroColumn] = Code(Kind::Empty);
        }
        heroColumn = column;
        heroRow = row;
        Matrix::unitStateList[row][column] = Code(Kind::Player);
        Matrix::playerXIdx = column;
        Matrix::playerYIdx = row;
    }
    void RemoveHero() {
        if (heroColumn >= 0) {
            Matrix::unitStateList[heroRow][heroColumn] = Code(Kind::Empty);
        }
        heroColumn = -1;
    }

    // The game scene's sound player, clips named after what they sound.
    engine::RecordingAudioBackend& Listen() {
        auto backend = std::make_unique<engine::RecordingAudioBackend>(rt().clock());
        engine::RecordingAudioBackend& heard = *backend;
        engine::Audio::Of(rt()).SetBackend(std::move(backend));
        rt().BeginBuild();
        auto& sounds = rt().CreateObject("GameEsmPlayer").AddComponent<dw::GameEsmPlayer>();
        sounds.trapSound = "Trap";
        sounds.arrowTrapSound = "ArrowTrap";
        sounds.fireTrapSound = "FireTrap";
        sounds.underAttackSound = "UnderAttack";
        rt().EndBuild();
        return heard;
    }

    // Activates the unit afresh (as the window does when it comes back) and
    // makes that moment time 0 of Run.
    template <class T>
    T& Wake(int column, int row) {
        engine::GameObject* object = StagedWorld::At(column, row);
        EXPECT_NE(object, nullptr);
        object->SetActive(false);
        object->SetActive(true);
        start = rt().clock().time();
        T* unit = object->GetComponent<T>();
        EXPECT_NE(unit, nullptr);
        return *unit;
    }

    // Runs frames until `seconds` after the wake, noting every blow; `at`
    // lets a case act at a given time (seconds after the wake).
    std::vector<Hit> Run(double seconds, const std::function<void(double)>& at = {}) {
        std::vector<Hit> hits;
        dw::PlayerHeath& health = *world->health;
        while (Now() < seconds) {
            if (at) {
                at(Now());
            }
            const float before = health.currentHp;
            rt().Tick(kFrame);
            if (health.currentHp < before) {
                hits.push_back({Now(), before - health.currentHp});
            }
        }
        return hits;
    }
    double Now() const { return rt().clock().time() - start; }
    engine::Runtime& rt() const { return world->runtime; }

    std::unique_ptr<StagedWorld> world;
    int heroColumn = -1;
    int heroRow = 0;
    double start = 0;
};

std::vector<double> Times(const std::vector<Hit>& hits) {
    std::vector<double> out;
    for (const Hit& h : hits) {
        out.push_back(h.time);
    }
    return out;
}

// Each seen blow lies at or after its due time, and no later than the
// frame, physics step and waits allow.
void ExpectTimes(const std::vector<Hit>& hits, const std::vector<Due>& due) {
    ASSERT_EQ(hits.size(), due.size()) << testing::PrintToString(Times(hits));
    for (std::size_t i = 0; i < due.size(); ++i) {
        EXPECT_GE(hits[i].time, due[i].time - 1e-6) << "hit " << i;
        EXPECT_LE(hits[i].time, due[i].time + kSlack + due[i].waits * kFrame) << "hit " << i;
    }
}

// --- floor trap

struct TrapCase {
    const char* name;
    int trapColumn;
    int heroDx;
    int heroDy;
    bool hit;
};

class TrapNeighbours : public Hazards, public testing::WithParamInterface<TrapCase> {};

// Struck once per 1.7 s cycle, in the window from 0.1 s to 0.7 s, and only
// on the four cells sharing a side with it.
TEST_P(TrapNeighbours, HitsOncePerCycleOnlyFromASideCell) {
    const TrapCase& c = GetParam();
    Enter({{c.trapColumn, kMid, DesignCode(Kind::Trap)}});
    PutHero(c.trapColumn + c.heroDx, kMid + c.heroDy);
    const auto& trap = Wake<dw::TrapObject>(c.trapColumn, kMid);
    const std::vector<Hit> hits = Run(3.6);
    if (!c.hit) {
        EXPECT_TRUE(hits.empty()) << testing::PrintToString(Times(hits));
        return;
    }
    // The window's first test comes one physics step after it opens.
    ExpectTimes(hits, {{0.1, 1}, {1.8, 4}, {3.5, 7}});
    for (const Hit& h : hits) {
        EXPECT_FLOAT_EQ(h.damage, trap.damage);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cells, TrapNeighbours,
    testing::Values(TrapCase{"Right", kMid, 1, 0, true}, TrapCase{"Left", kMid, -1, 0, true},
                    TrapCase{"Above", kMid, 0, -1, true}, TrapCase{"Below", kMid, 0, 1, true},
                    TrapCase{"Diagonal", kMid, 1, 1, false}, TrapCase{"TwoAway", kMid, 2, 0, false},
                    TrapCase{"OnColumn0Right", 0, 1, 0, true},
                    TrapCase{"OnColumn0Below", 0, 0, 1, true}),
    [](const testing::TestParamInfo<TrapCase>& caseInfo) {
        return std::string(caseInfo.param.name);
    });

TEST_F(Hazards, TrapMissesAHeroWhoArrivesAfterTheWindowClosed) {
    Enter({{kMid, kMid, DesignCode(Kind::Trap)}});
    Wake<dw::TrapObject>(kMid, kMid);
    // In at 0.8 s, after the first window (0.1 s to 0.7 s) closed.
    const std::vector<Hit> hits = Run(2.0, [this](double now) {
        if (now >= 0.8 && heroColumn < 0) {
            PutHero(kMid + 1, kMid);
        }
    });
    ExpectTimes(hits, {{1.8, 4}});
}

TEST_F(Hazards, TrapHitsAHeroWhoStepsInLateInTheWindowAndNotAgainThatCycle) {
    Enter({{kMid, kMid, DesignCode(Kind::Trap)}});
    Wake<dw::TrapObject>(kMid, kMid);
    // In at 0.5 s, out at 0.55 s, back at 0.6 s: one hit in this window.
    const std::vector<Hit> hits = Run(1.7, [this](double now) {
        const bool in = (now >= 0.5 && now < 0.55) || now >= 0.6;
        if (in && heroColumn < 0) {
            PutHero(kMid, kMid - 1);
        } else if (!in && heroColumn >= 0) {
            RemoveHero();
        }
    });
    ExpectTimes(hits, {{0.5, 0}});
}

TEST_F(Hazards, TheTrapsPartsStrikeAndSoundOncePerCycle) {
    Enter({{kMid, kMid, DesignCode(Kind::Trap)}});
    engine::RecordingAudioBackend& heard = Listen();
    auto& trap = Wake<dw::TrapObject>(kMid, kMid);
    auto striking = [&] {
        int parts = 0;
        for (const auto& part : trap.animatorList) {
            parts += part->IsInState("Attack") ? 1 : 0;
        }
        return parts;
    };
    auto spikesShown = [&] {
        int shown = 0;
        for (const dw::TrapSpike* spike :
             trap.gameObject().GetComponentsInChildren<dw::TrapSpike>()) {
            shown += spike->sr->enabled() ? 1 : 0;
        }
        return shown;
    };
    Run(0.3);
    EXPECT_EQ(striking(), 4) << "a fresh trap strikes at once";
    EXPECT_EQ(spikesShown(), 4);
    EXPECT_EQ(heard.Count("Trap"), 1);
    Run(1.0);
    EXPECT_EQ(striking(), 0);
    EXPECT_EQ(spikesShown(), 0);
    Run(2.0);
    EXPECT_EQ(striking(), 4);
    EXPECT_EQ(heard.Count("Trap"), 2);
}

TEST_F(Hazards, TheArrowSoundsAtEveryLaunchEvenWhenTheWayIsBlocked) {
    Enter({{kMid, kMid, DesignCode(Kind::RightArrowShooter)}, {kMid + 1, kMid, kStoneCode}});
    engine::RecordingAudioBackend& heard = Listen();
    PutHero(kMid + 2, kMid);
    auto& shooter = Wake<dw::ArrowShooterObject>(kMid, kMid);
    Run(kLaunch - 0.05);
    EXPECT_EQ(heard.Count("ArrowTrap"), 0);
    // Blocked at the first cell: the next arrow loads at once.
    EXPECT_TRUE(Run(2 * kLaunch + 0.2).empty());
    EXPECT_EQ(heard.Count("ArrowTrap"), 2);
    EXPECT_EQ(shooter.currentArrowIdx, 2);
}

TEST_F(Hazards, HittingTheTrapChangesNothing) {
    Enter({{kMid, kMid, DesignCode(Kind::Trap)}});
    auto& trap = Wake<dw::TrapObject>(kMid, kMid);
    EXPECT_FALSE(trap.Hit(1000, true, false, true));
    EXPECT_FALSE(trap.DoHit(1000, false, false, false));
    EXPECT_EQ(Matrix::unitStateList[kMid][kMid], Code(Kind::Trap));
    EXPECT_TRUE(trap.gameObject().activeSelf());
}

// The damage grows with the band of the hazard's row and the stage's
// weight, and the endless TrapNuff skill weakens it once, at the first
// activation.
struct PowerCase {
    const char* name;
    Kind kind;
    int band;
    bool trapNuff;
};

class HazardPower : public testing::TestWithParam<PowerCase> {};

TEST_P(HazardPower, GrowsWithTheBandAndWeakensWithTrapNuff) {
    const PowerCase& c = GetParam();
    // Stage 2 of three maps, with band lines after rows 5 and 10.
    constexpr int kStage = 2;
    const int row = c.band == 1 ? 3 : c.band == 2 ? 8 : 14;
    std::vector<std::unique_ptr<dw::MapData>> maps;
    for (int stage = 0; stage <= kStage; ++stage) {
        maps.push_back(std::make_unique<TestMap>(
            kSide, dw::testing::kEmptyCode,
            std::initializer_list<TestMap::Cell>{{kMid, row, DesignCode(c.kind)}},
            std::vector<int>{5, 10}));
    }
    StagedWorld world(std::move(maps));
    dw::InfinityStat::Get(GameTag::InfSkillType::TrapNuff).SetIsHas(c.trapNuff);
    world.Enter(kStage, kStage);
    engine::GameObject* object = StagedWorld::At(kMid, row);
    ASSERT_NE(object, nullptr);
    object->SetActive(true);
    const dw::BalanceManager& balance = *dw::BalanceManager::instance;
    const std::vector<float>& powers = c.kind == Kind::Trap ? balance.trapDefaultPowers
                                       : c.kind == Kind::TopArrowShooter
                                           ? balance.arrowShooterDefaultPowers
                                           : balance.fireShooterDefaultPowers;
    float expected = powers[kStage] *
                     std::pow(balance.obstalcePowerWeights[kStage], static_cast<float>(c.band - 1));
    if (c.trapNuff) {
        expected *= balance.skill8_trapWeakValue;
    }
    float damage = 0;
    if (auto* trap = object->GetComponent<dw::TrapObject>()) {
        damage = trap->damage;
    } else if (auto* shooter = object->GetComponent<dw::PlacedObject>()) {
        damage = shooter->damage;
    }
    EXPECT_FLOAT_EQ(damage, expected);
    auto* unit = object->GetComponent<dw::UnitObject>();
    EXPECT_EQ(unit->difficulty, c.band);
    // Owning the skill later changes nothing for a unit already set up.
    dw::InfinityStat::Get(GameTag::InfSkillType::TrapNuff).SetIsHas(!c.trapNuff);
    object->SetActive(false);
    object->SetActive(true);
    const float again = object->GetComponent<dw::TrapObject>() != nullptr
                            ? object->GetComponent<dw::TrapObject>()->damage
                            : object->GetComponent<dw::PlacedObject>()->damage;
    EXPECT_FLOAT_EQ(again, expected);
    dw::InfinityStat::ResetForNewRun();
}

INSTANTIATE_TEST_SUITE_P(Kinds, HazardPower,
                         testing::Values(PowerCase{"TrapBand1", Kind::Trap, 1, false},
                                         PowerCase{"TrapBand3", Kind::Trap, 3, false},
                                         PowerCase{"TrapBand3Nuffed", Kind::Trap, 3, true},
                                         PowerCase{"ArrowBand1", Kind::TopArrowShooter, 1, false},
                                         PowerCase{"ArrowBand3Nuffed", Kind::TopArrowShooter, 3,
                                                   true},
                                         PowerCase{"FireBand3", Kind::LeftFireShooter, 3, false}),
                         [](const testing::TestParamInfo<PowerCase>& caseInfo) {
                             return std::string(caseInfo.param.name);
                         });

// --- arrow shooters

struct Way {
    const char* name;
    Kind arrow;
    Kind fire;
    int dx;
    int dy;
};

constexpr Way kWays[] = {
    {"Up", Kind::TopArrowShooter, Kind::TopFireShooter, 0, -1},
    {"Down", Kind::BottomArrowShooter, Kind::BottomFireShooter, 0, 1},
    {"Left", Kind::LeftArrowShooter, Kind::LeftFireShooter, -1, 0},
    {"Right", Kind::RightArrowShooter, Kind::RightFireShooter, 1, 0},
};

struct ArrowCase {
    const char* name;
    int heroSteps;  // cells ahead of the shooter
    int blockAt;    // cell ahead holding `block`, 0 for none
    int block;      // design code
    bool hit;
};

class ArrowFlight : public Hazards,
                    public testing::WithParamInterface<std::tuple<Way, ArrowCase>> {};

TEST_P(ArrowFlight, StopsOnTheFirstCellThatIsNeitherEmptyNorTheHero) {
    const auto& [way, c] = GetParam();
    auto map = std::make_unique<TestMap>(
        kSide, dw::testing::kEmptyCode,
        std::initializer_list<TestMap::Cell>{{kMid, kMid, DesignCode(way.arrow)}});
    if (c.blockAt > 0) {
        map->data[kMid + way.dy * c.blockAt][kMid + way.dx * c.blockAt] = c.block;
    }
    Enter(std::move(map));
    PutHero(kMid + way.dx * c.heroSteps, kMid + way.dy * c.heroSteps);
    Wake<dw::ArrowShooterObject>(kMid, kMid);
    const std::vector<Hit> hits = Run(kLaunch + 0.7);
    if (c.hit) {
        // The cool-down, then one wait per step.
        ExpectTimes(hits, {{kLaunch + 0.05 * c.heroSteps, 1 + c.heroSteps}});
    } else {
        EXPECT_TRUE(hits.empty()) << testing::PrintToString(Times(hits));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Ways, ArrowFlight,
    testing::Combine(
        testing::ValuesIn(kWays),
        testing::Values(ArrowCase{"Beside", 1, 0, 0, true}, ArrowCase{"NineAhead", 9, 0, 0, true},
                        ArrowCase{"TenAhead", 10, 0, 0, false},
                        ArrowCase{"BehindSoil", 4, 2, dw::testing::kSoilCode, false},
                        ArrowCase{"BehindStone", 4, 2, kStoneCode, false},
                        ArrowCase{"PastADugCell", 4, 2, dw::testing::kSoilEmptyCode, true})),
    [](const testing::TestParamInfo<std::tuple<Way, ArrowCase>>& caseInfo) {
        return std::string(std::get<0>(caseInfo.param).name) + std::get<1>(caseInfo.param).name;
    });

TEST_F(Hazards, AnArrowDoesNotTurnBackForAHeroBehindIt) {
    Enter({{kMid, kMid, DesignCode(Kind::RightArrowShooter)}});
    Wake<dw::ArrowShooterObject>(kMid, kMid);
    // The arrow leaves the first cell ahead about 3.05 s in; the hero
    // steps onto it at 3.2 s, while the arrow flies on.
    const std::vector<Hit> hits = Run(kLaunch + 0.7, [this](double now) {
        if (now >= kLaunch + 0.2 && heroColumn < 0) {
            PutHero(kMid + 1, kMid);
        }
    });
    EXPECT_TRUE(hits.empty()) << testing::PrintToString(Times(hits));
}

TEST_F(Hazards, TheThreeArrowsFireInTurnAndComeBackLoaded) {
    Enter({{kMid, kMid, DesignCode(Kind::RightArrowShooter)}});
    PutHero(kMid + 1, kMid);
    auto& shooter = Wake<dw::ArrowShooterObject>(kMid, kMid);
    std::vector<int> loaded;
    // Each short flight ends at its hit; the next physics step loads the
    // next arrow for another 3 s.
    const std::vector<Hit> hits = Run(3 * (kLaunch + 0.05) + 0.1, [&](double) {
        if (loaded.empty() || loaded.back() != shooter.currentArrowIdx) {
            loaded.push_back(shooter.currentArrowIdx);
        }
    });
    EXPECT_EQ(loaded, (std::vector<int>{0, 1, 2, 0}));
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_NEAR(hits[1].time - hits[0].time, 3.05, 2 * kSlack + 2 * kFrame);
    EXPECT_FLOAT_EQ(hits[0].damage, shooter.damage);
    for (std::size_t i = 0; i < shooter.arrows.size(); ++i) {
        EXPECT_EQ(shooter.arrows[i]->activeSelf(), static_cast<int>(i) == 0) << i;
    }
}

TEST_F(Hazards, AnUpwardArrowNearTheTopVanishesPastTheEdge) {
    Enter({{kMid, 2, DesignCode(Kind::TopArrowShooter)}});
    auto& shooter = Wake<dw::ArrowShooterObject>(kMid, 2);
    PutHero(kMid + 3, 0);
    // Rows 1 and 0, one step beyond the map, then gone well before the
    // half-second timer: the next arrow is loaded by 3.2 s.
    Run(kLaunch + 0.3);
    EXPECT_EQ(shooter.currentArrowIdx, 1);
    EXPECT_TRUE(shooter.arrows[1]->activeSelf());
}

// An evaded blow still ends the flight, with the hurt sound: the next arrow
// is loaded at once, long before the half-second timer would end it.
TEST_F(Hazards, AnEvadedArrowStillEndsItsFlight) {
    Enter({{kMid, kMid, DesignCode(Kind::RightArrowShooter)}});
    engine::RecordingAudioBackend& heard = Listen();
    world->health->evasiveRatio = 100;
    PutHero(kMid + 2, kMid);
    auto& shooter = Wake<dw::ArrowShooterObject>(kMid, kMid);
    const std::vector<Hit> hits = Run(kLaunch + 0.1 + kSlack + 3 * kFrame);
    EXPECT_TRUE(hits.empty()) << testing::PrintToString(Times(hits));
    EXPECT_EQ(heard.Count("UnderAttack"), 1);
    EXPECT_EQ(shooter.currentArrowIdx, 1);
    EXPECT_TRUE(shooter.arrows[1]->activeSelf());
    EXPECT_FALSE(shooter.arrows[0]->activeSelf());
}

// --- fire shooters

constexpr double kBurst = 3.0;

struct FireCase {
    const char* name;
    int heroAhead;  // 0: beside the shooter; -1: behind it
    bool soilBetween;
    bool hit;
};

class FireBurst : public Hazards, public testing::WithParamInterface<std::tuple<Way, FireCase>> {};

TEST_P(FireBurst, BurnsTheTwoCellsAheadInSeriesOfThree) {
    const auto& [way, c] = GetParam();
    auto map = std::make_unique<TestMap>(
        kSide, dw::testing::kEmptyCode,
        std::initializer_list<TestMap::Cell>{{kMid, kMid, DesignCode(way.fire)}});
    if (c.soilBetween) {
        map->data[kMid + way.dy][kMid + way.dx] = dw::testing::kSoilCode;
    }
    Enter(std::move(map));
    if (c.heroAhead != 0) {
        PutHero(kMid + way.dx * c.heroAhead, kMid + way.dy * c.heroAhead);
    } else {
        // Beside: one step across the way it burns.
        PutHero(kMid + way.dy, kMid + way.dx);
    }
    auto& shooter = Wake<dw::FireShooterObject>(kMid, kMid);
    // The hero steps away after the first hit; the series lands in full.
    // The cells are tested from the first physics step after the flames
    // light.
    const std::vector<Hit> hits = Run(kBurst + 1.0, [this](double now) {
        if (now >= kBurst + 0.1) {
            RemoveHero();
        }
    });
    if (!c.hit) {
        EXPECT_TRUE(hits.empty()) << testing::PrintToString(Times(hits));
        return;
    }
    ExpectTimes(hits, {{kBurst, 2}, {kBurst + 0.3, 3}, {kBurst + 0.6, 4}});
    for (const Hit& h : hits) {
        EXPECT_FLOAT_EQ(h.damage, shooter.damage);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Ways, FireBurst,
    testing::Combine(testing::ValuesIn(kWays),
                     testing::Values(FireCase{"OneAhead", 1, false, true},
                                     FireCase{"TwoAheadPastSoil", 2, true, true},
                                     FireCase{"ThreeAhead", 3, false, false},
                                     FireCase{"Beside", 0, false, false},
                                     FireCase{"Behind", -1, false, false})),
    [](const testing::TestParamInfo<std::tuple<Way, FireCase>>& caseInfo) {
        return std::string(std::get<0>(caseInfo.param).name) + std::get<1>(caseInfo.param).name;
    });

TEST_F(Hazards, AHeroInTheFlamesForAWholeBurstIsHitBackToBackUntilTheLastSeriesEnds) {
    Enter({{kMid, kMid, DesignCode(Kind::BottomFireShooter)}});
    PutHero(kMid, kMid + 2);
    Wake<dw::FireShooterObject>(kMid, kMid);
    const std::vector<Hit> hits = Run(2 * kBurst + 1.0);
    ASSERT_FALSE(hits.empty());
    // Quiet for the first 3 s; then a series starts again at the first
    // physics step after the last one ended, so the gaps never exceed
    // 0.3 s and a step; the last series starts before the burst ends and
    // lands in full after it.
    EXPECT_GE(hits.front().time, kBurst);
    for (std::size_t i = 1; i < hits.size(); ++i) {
        EXPECT_LE(hits[i].time - hits[i - 1].time, 0.3 + kSlack + kFrame) << i;
    }
    EXPECT_GT(hits.back().time, 2 * kBurst);
    EXPECT_LE(hits.back().time, 2 * kBurst + 0.6 + kSlack + 4 * kFrame);
}

TEST_F(Hazards, AHeroWhoStepsIntoTheFlamesLateTakesTheWholeSeriesAfterTheBurst) {
    Enter({{kMid, kMid, DesignCode(Kind::RightFireShooter)}});
    Wake<dw::FireShooterObject>(kMid, kMid);
    // In at 5.9 s (2.9 s into the burst) and straight out again.
    const std::vector<Hit> hits = Run(2 * kBurst + 1.5, [this](double now) {
        if (now >= 5.9 && now < 5.95 && heroColumn < 0) {
            PutHero(kMid + 1, kMid);
        } else if (now >= 5.95) {
            RemoveHero();
        }
    });
    ExpectTimes(hits, {{5.9, 0}, {6.2, 1}, {6.5, 2}});
}

TEST_F(Hazards, AnUpwardFireShooterOnRow1NeverBurns) {
    Enter({{kMid, 1, DesignCode(Kind::TopFireShooter)}});
    PutHero(kMid, 0);
    Wake<dw::FireShooterObject>(kMid, 1);
    EXPECT_TRUE(Run(2 * kBurst + 0.5).empty());
}

class HazardLooks : public Hazards, public testing::WithParamInterface<Way> {};

// The arrows fly and the flames lie the way the shooter faces, one world
// cell per grid cell.
TEST_P(HazardLooks, FollowTheWayTheShooterFaces) {
    const Way& way = GetParam();
    const int fireColumn = kMid - 3 * way.dx;
    const int fireRow = kMid - 3 * way.dy;
    Enter({{kMid, kMid, DesignCode(way.arrow)}, {fireColumn, fireRow, DesignCode(way.fire)}});
    engine::RecordingAudioBackend& heard = Listen();
    auto& fire = Wake<dw::FireShooterObject>(fireColumn, fireRow);
    auto& shooter = Wake<dw::ArrowShooterObject>(kMid, kMid);
    const engine::Vec2 along{static_cast<float>(way.dx), -static_cast<float>(way.dy)};
    auto ahead = [&](engine::Vec3 from, engine::Vec3 to) {
        return (to.x - from.x) * along.x + (to.y - from.y) * along.y;
    };
    auto aside = [&](engine::Vec3 from, engine::Vec3 to) {
        return std::abs((to.x - from.x) * along.y - (to.y - from.y) * along.x);
    };

    engine::GameObject& arrow = *shooter.arrows[0];
    const engine::Vec3 home = arrow.transform().position();
    float farthest = 0;
    float drift = 0;
    Run(kLaunch + 0.7, [&](double) {
        farthest = std::max(farthest, ahead(home, arrow.transform().position()));
        drift = std::max(drift, aside(home, arrow.transform().position()));
    });
    // One cell per step until the half-second timer cuts the tenth short.
    EXPECT_GE(farthest, 8 * Matrix::oneUnitSize);
    EXPECT_LE(farthest, 10 * Matrix::oneUnitSize + 1e-3f);
    EXPECT_LT(drift, 1e-3f);
    EXPECT_FALSE(arrow.activeSelf()) << "back on the shooter, hidden";
    EXPECT_EQ(shooter.currentArrowIdx, 1);
    EXPECT_NEAR(ahead(home, arrow.transform().position()), 0, 1e-4);

    // The flames: lit from the first burst on, over the two cells ahead,
    // out by themselves when the burst ends.
    engine::GameObject& flames = *fire.fire;
    auto* look = flames.GetComponent<engine::SpriteRenderer>();
    ASSERT_NE(look, nullptr);
    EXPECT_TRUE(flames.activeSelf());
    EXPECT_TRUE(look->enabled());
    EXPECT_EQ(heard.Count("FireTrap"), 1);
    const engine::Vec3 base = fire.transform().position();
    EXPECT_NEAR(ahead(base, flames.transform().position()), 1.5f * Matrix::oneUnitSize, 1e-3);
    EXPECT_NEAR(aside(base, flames.transform().position()), 0, 1e-3);
    Run(2 * kBurst + 0.1);
    EXPECT_FALSE(look->enabled()) << "out after the burst";
}

INSTANTIATE_TEST_SUITE_P(Ways, HazardLooks, testing::ValuesIn(kWays),
                         [](const testing::TestParamInfo<Way>& caseInfo) {
                             return std::string(caseInfo.param.name);
                         });

TEST_F(Hazards, AFireShooterIsQuietForItsFirstThreeSeconds) {
    Enter({{kMid, kMid, DesignCode(Kind::LeftFireShooter)}});
    engine::RecordingAudioBackend& heard = Listen();
    auto& shooter = Wake<dw::FireShooterObject>(kMid, kMid);
    Run(kBurst - 0.05);
    EXPECT_FALSE(shooter.fire->activeSelf());
    EXPECT_EQ(heard.Count("FireTrap"), 0);
}

// Leaving the activity window stops a hazard wherever it is; coming back
// starts it afresh: the trap strikes at once with its hit re-armed, the
// arrow shooter loads arrow 0 for a full 3 s, and the fire shooter is quiet
// for 3 s with its flames out and the cut series dropped.
struct ComebackCase {
    const char* name;
    Kind kind;
    int heroDx;
    double leaves;  // seconds after the wake
    Due first;      // the first blow after coming back
};

class HazardComeback : public Hazards, public testing::WithParamInterface<ComebackCase> {};

TEST_P(HazardComeback, StartsAfreshAfterLeavingTheWindow) {
    const ComebackCase& c = GetParam();
    Enter({{kMid, kMid, DesignCode(c.kind)}});
    PutHero(kMid + c.heroDx, kMid);
    Wake<dw::UnitObject>(kMid, kMid);
    Run(c.leaves);
    StagedWorld::At(kMid, kMid)->SetActive(false);
    rt().RunFrames(10);
    auto& unit = Wake<dw::UnitObject>(kMid, kMid);
    if (auto* trap = dynamic_cast<dw::TrapObject*>(&unit)) {
        EXPECT_FALSE(trap->isAttackSucceed);
    } else if (auto* shooter = dynamic_cast<dw::ArrowShooterObject*>(&unit)) {
        EXPECT_EQ(shooter->currentArrowIdx, 0);
        for (std::size_t i = 0; i < shooter->arrows.size(); ++i) {
            EXPECT_EQ(shooter->arrows[i]->activeSelf(), i == 0) << i;
        }
        EXPECT_NEAR(shooter->arrows[0]->transform().localPosition().x, 0, 1e-6);
    } else if (auto* fire = dynamic_cast<dw::FireShooterObject*>(&unit)) {
        EXPECT_FALSE(fire->fire->activeSelf());
        EXPECT_TRUE(fire->isAttackMode);
    }
    ExpectTimes(Run(c.first.time + 0.2), {c.first});
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, HazardComeback,
    testing::Values(
        // Out just after the first hit, inside the window.
        ComebackCase{"Trap", Kind::Trap, 1, 0.3, {0.1, 1}},
        // Out while arrow 0 is on its first step.
        ComebackCase{
            "ArrowShooter", Kind::RightArrowShooter, 1, kLaunch + 0.02, {kLaunch + 0.05, 2}},
        // Out between the first and second hits of a series.
        ComebackCase{"FireShooter", Kind::RightFireShooter, 1, 3.15, {3.0, 2}}),
    [](const testing::TestParamInfo<ComebackCase>& caseInfo) {
        return std::string(caseInfo.param.name);
    });

}  // namespace
