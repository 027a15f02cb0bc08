/*
 * Checks endless-mode monsters and potion blocks by placing single units on the map, then driving
 * them with direct hits, changes of the hero's cell and simulated time. Apart from the clip test
 * at the end, which reads animator data alone, each test builds its own rig with a world, a
 * pedometer and a spawner. A unit takes its strength and its potion while it is being placed, so
 * the depth and the scripted random draws have to be set before Place. Results are read back from
 * the unit, the hero's health and the static Matrix grids.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/InfinityMonsterClips.h"
#include "content/WorldSetup.h"
#include "content/scenes/InfinityMonsterTemplates.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/SpriteRenderer.h"
#include "engine/Template.h"
#include "game/monsters/GuardTriggerTable.h"
#include "game/monsters/InfGolemObject.h"
#include "game/monsters/InfMummyObject.h"
#include "game/monsters/InfSoilObject.h"
#include "game/world/GameTag.h"
#include "game/world/InfinityMapSpawner.h"
#include "game/world/InfinityPedometer.h"
#include "game/world/NoMobileObject.h"
#include "tests/hero/HeroTestRig.h"

namespace {

using Kind = dw::GameTag::UnitType;

// The hero's rule components with the endless map's spawner and metre
// counter, and endless units made from the game's own behaviour builder and
// placed as the spawner places them.
class EndlessRig {
public:
    EndlessRig()
        : hero(5, 5, 2, 2, [](herotest::HeroRig& r) {
              // Room for the red potion's larger heals.
              r.balance->defaultHp = 1000;
              // Shares in the order they are walked, blue before red: a draw up to and including
              // 30 gives blue, a higher one red.
              r.balance->InfSoilSpawnRatios = {30, 70};
          }) {
        engine::Runtime& rt = hero.rt;
        rt.SetLayerNames({"Default", "Map", "Monster"});
        dw::InstallWorld(rt);
        dw::InstallInfinityMonsters(rt);
        dw::StageManager::isInfinityMode = true;
        rt.BeginBuild();
        pedometer = &rt.CreateObject("InfinityPedometer").AddComponent<dw::InfinityPedometer>();
        spawner = &rt.CreateObject("InfinityMapSpawner").AddComponent<dw::InfinityMapSpawner>();
        rt.EndBuild();
    }
    // The flag is static and outlives the rig, so leaving it set would put later tests of the same
    // process in endless mode.
    ~EndlessRig() { dw::StageManager::isInfinityMode = false; }

    // Call this before Place: a unit's health and damage follow the depth at which it is made.
    void GoDown(int metres) { pedometer->PlusScore(metres); }

    // The builder captures kind by value, so it stays valid when Instantiate runs it after this
    // function has returned.
    static engine::Template TemplateOf(Kind kind) {
        return {std::string(dw::GameTag::Name(kind)), false, [kind](engine::GameObject& o) {
                    o.tag = kind == Kind::Soil ? "Soil" : "Monster";
                    auto& sr = o.AddComponent<engine::SpriteRenderer>();
                    dw::UnitObject& unit = dw::scenes::AddInfinityBehaviour(o, kind);
                    unit.sr = sr.RefTo(&sr);
                }};
    }

    // Created active at its footprint's place, then recorded on its cells.
    template <class T = dw::UnitObject>
    T& Place(Kind kind, int column, int row) {
        engine::GameObject& o = hero.rt.Instantiate(TemplateOf(kind));
        // The kind's number is the index, so the order of unitData has to follow the UnitType
        // enum.
        const dw::Unit footprint = spawner->unitData[static_cast<std::size_t>(kind)];
        const engine::Vec2 at = spawner->UnitPosition(column, row, footprint);
        // The position is set before the calls below because a middle boss adds its own offset to
        // the place it finds itself in; setting it later would wipe that offset out.
        o.transform().SetPosition({at.x, at.y, 0});
        o.SetActive(true);
        spawner->SetMapData(static_cast<int>(kind), column, row, o);
        // The lookup is dereferenced at once, so T has to be a component that AddInfinityBehaviour
        // gives this kind, or a base of it.
        return *o.GetComponent<T>();
    }

    // Place the hero first: the monster gets two frames to notice its cell and enter a state
    // before the name is read.
    std::string StateAfterAStep(dw::NoMobileObject& unit) {
        hero.rt.RunFrames(2);
        return std::string(unit.animator->currentStateName());
    }

    // hpTr is the part that is scaled with health; the bar that is shown or hidden as a whole is
    // its parent.
    static bool BarShown(const dw::NoMobileObject& unit) {
        return unit.hpTr->parent()->gameObject().activeSelf();
    }

    // Owns the runtime in which the two objects below live, so their pointers are good only as
    // long as this member.
    herotest::HeroRig hero;
    dw::InfinityPedometer* pedometer = nullptr;
    dw::InfinityMapSpawner* spawner = nullptr;
};

// The expected values follow metres / 10 + 1 for difficulty and metres / 600, held at 4, for the
// world level, both in whole numbers: 599 m gives 60 and 0, 600 m gives 61 and 1.
struct DepthCase {
    int metres;
    int difficulty;
    int worldLevel;
};

class EndlessDepth : public ::testing::TestWithParam<DepthCase> {};

TEST_P(EndlessDepth, MonstersAndPotionsGrowWithTheDepthTheyAreMadeAt) {
    const DepthCase& c = GetParam();
    EndlessRig rig;
    rig.GoDown(c.metres);
    // Stops here on a mismatch, since the expectations below are multiples of this number.
    ASSERT_EQ(rig.pedometer->GetDifficulty(), c.difficulty);
    const float d = static_cast<float>(c.difficulty);

    auto& mummy = rig.Place<dw::InfMummyObject>(Kind::Mummy, 1, 20);
    EXPECT_FLOAT_EQ(mummy.hp, 10 * d);
    EXPECT_FLOAT_EQ(mummy.fullHp, 10 * d);
    EXPECT_FLOAT_EQ(mummy.damage, 3 * d);
    // The world level picks the body sprite, so 600 m expects MummyBodyW1.
    EXPECT_EQ(mummy.spList.front()->sprite(), "MummyBodyW" + std::to_string(c.worldLevel));

    auto& golem = rig.Place<dw::InfGolemObject>(Kind::Golem, 4, 20);
    EXPECT_FLOAT_EQ(golem.hp, 50 * d);
    EXPECT_FLOAT_EQ(golem.damage, 5 * d);
    EXPECT_FLOAT_EQ(golem.counterDamage, 0);

    // A red potion broken here heals 50 x D.
    const double red[] = {100};
    // A draw of 100 lies beyond the blue share of 30 and so gives red. It must be scripted before
    // the soil is placed, because the potion is drawn then.
    rig.hero.rt.random().Script(red);
    auto& soil = rig.Place<dw::InfSoilObject>(Kind::Soil, 0, 20);
    ASSERT_EQ(soil.type, dw::InfSoilObject::Type::WithRedPotion);
    rig.hero.health->currentHp = 1;
    EXPECT_TRUE(soil.Hit(1, false, false, false));
    // Starting from 1 health, difficulty 3 heals to 151; where the sum would pass full health, the
    // expected value is full health.
    EXPECT_FLOAT_EQ(rig.hero.health->currentHp, std::min(1 + 50 * d, rig.hero.health->fullHp()));
}

// The depths sit on both sides of the steps: 9 and 10 m for difficulty, 599 and 600 m for the
// world level. 5000 m shows the cap, as 5000 / 600 would be 8.
INSTANTIATE_TEST_SUITE_P(
    Metres, EndlessDepth,
    ::testing::Values(DepthCase{0, 1, 0}, DepthCase{9, 1, 0}, DepthCase{10, 2, 0},
                      DepthCase{25, 3, 0}, DepthCase{40, 5, 0}, DepthCase{599, 60, 0},
                      DepthCase{600, 61, 1}, DepthCase{2400, 241, 4}, DepthCase{5000, 501, 4}),
    [](const auto& caseInfo) { return std::to_string(caseInfo.param.metres) + "m"; });

TEST(EndlessMonsters, HittingASmallMonsterCostsTheHeroNothing) {
    EndlessRig rig;
    // Difficulty 3 gives the mummy 30 health, so the hit of 4 leaves 26 and scales the bar to 26 /
    // 30.
    rig.GoDown(25);
    auto& mummy = rig.Place<dw::InfMummyObject>(Kind::Mummy, 3, 20);
    EXPECT_FALSE(EndlessRig::BarShown(mummy)) << "hidden until the first hit";
    const float before = rig.hero.health->currentHp;
    EXPECT_FALSE(mummy.Hit(4, false, false, false));
    EXPECT_FLOAT_EQ(mummy.hp, 26);
    EXPECT_FLOAT_EQ(rig.hero.health->currentHp, before);
    EXPECT_TRUE(EndlessRig::BarShown(mummy));
    EXPECT_FLOAT_EQ(mummy.hpTr->localScale().x, 26.0f / 30.0f);
}

// At 0 m the difficulty is 1, so the mummy starts with 10 health and the golem with 50. The third
// argument of Hit marks a side shot, the fourth an instant kill.
TEST(EndlessMonsters, ASideShotHurtsASmallMonsterButNotAMiddleBoss) {
    EndlessRig rig;
    auto& mummy = rig.Place<dw::InfMummyObject>(Kind::Mummy, 3, 20);
    auto& golem = rig.Place<dw::InfGolemObject>(Kind::Golem, 4, 22);
    EXPECT_TRUE(EndlessRig::BarShown(golem)) << "a middle boss never hides its bar";
    mummy.Hit(2, false, true, false);
    golem.Hit(2, false, true, false);
    EXPECT_FLOAT_EQ(mummy.hp, 8);
    EXPECT_FLOAT_EQ(golem.hp, 50);
    // An instant kill is an ordinary hit for the boss.
    golem.Hit(2, false, false, true);
    EXPECT_FLOAT_EQ(golem.hp, 48);
}

TEST(EndlessMonsters, ADeadMonsterLeavesItsCellsEmptyAndGoes) {
    EndlessRig rig;
    auto& golem = rig.Place<dw::InfGolemObject>(Kind::Golem, 2, 20);
    // A copy, because the cells are checked after the unit has died.
    const std::vector<dw::Position> cells = golem.posList();
    ASSERT_EQ(cells.size(), 6u);
    // A Ref tests false once its object is gone, which a plain pointer could not show.
    const engine::Ref<engine::GameObject> object = golem.gameObject().ref();
    EXPECT_TRUE(golem.Hit(50, false, false, false));
    for (const dw::Position& p : cells) {
        // At takes the row first, then the column. The cells must be empty as soon as Hit returns,
        // while the object itself is given one more frame to go.
        EXPECT_EQ(dw::Matrix::unitStateList.At(p.yIdx, p.xIdx), static_cast<int>(Kind::Empty));
        EXPECT_FALSE(dw::Matrix::unitList.At(p.yIdx, p.xIdx));
    }
    rig.hero.rt.RunFrames(1);
    EXPECT_FALSE(object);
}

TEST(EndlessMonsters, AMiddleBossMovesByItsOffsetOnce) {
    EndlessRig rig;
    auto& golem = rig.Place<dw::InfGolemObject>(Kind::Golem, 2, 20);
    const engine::Vec2 placed = rig.spawner->UnitPosition(
        2, 20, rig.spawner->unitData[static_cast<std::size_t>(Kind::Golem)]);
    // An offset added twice would show here as 3.36 and -2.64.
    EXPECT_NEAR(golem.transform().position().x, placed.x + 1.68f, 1e-4);
    EXPECT_NEAR(golem.transform().position().y, placed.y - 1.32f, 1e-4);
}

// Where the hero stands from the monster's anchor, and what it does.
struct StrikeCase {
    const char* name;
    Kind kind;
    int dx;
    // Rows grow downward, so 1 is the row below the anchor and -1 the row above.
    int dy;
    // Idle stands for a cell that must not trigger an attack.
    const char* state;
    float facing;  // scale x afterwards
};

class EndlessStrike : public ::testing::TestWithParam<StrikeCase> {};

TEST_P(EndlessStrike, TheHeroOnATriggerCellStartsTheAttack) {
    const StrikeCase& c = GetParam();
    EndlessRig rig;
    auto& unit = rig.Place<dw::NoMobileObject>(c.kind, 3, 20);
    // The hero is put on the cell directly, without walking; MummyBelowLeft puts it at column 2,
    // row 21.
    dw::Matrix::playerXIdx = 3 + c.dx;
    dw::Matrix::playerYIdx = 20 + c.dy;
    EXPECT_EQ(rig.StateAfterAStep(unit), c.state);
    EXPECT_FLOAT_EQ(unit.transform().localScale().x, c.facing);
}

// Offsets count from the unit's upper left cell, so for the golem, three columns wide, dx 1 is
// above its middle and dx 3 beside it. Mummy and skull mirror to -1 for a hero on their right,
// while coffin and cobra keep their scale and use a separate right-hand state.
INSTANTIATE_TEST_SUITE_P(
    Cells, EndlessStrike,
    ::testing::Values(StrikeCase{"MummyBelowLeft", Kind::Mummy, -1, 1, "AttackBottom", 1},
                      StrikeCase{"MummyAboveRight", Kind::Mummy, 1, -1, "AttackTop", -1},
                      StrikeCase{"SkullRight", Kind::Skull, 1, 0, "Attack", -1},
                      StrikeCase{"ZombieAbove", Kind::Zombie, 0, -1, "AttackTop", 1},
                      StrikeCase{"MimicTwoAway", Kind::Mimic, 2, 0, "Idle", 1},
                      StrikeCase{"GolemAboveLeftDiagonal", Kind::Golem, -1, -1, "Idle", 1},
                      StrikeCase{"GolemAboveMiddle", Kind::Golem, 1, -1, "AttackTop", 1},
                      StrikeCase{"GolemBeside", Kind::Golem, 3, 0, "Idle", 1},
                      StrikeCase{"CoffinRight", Kind::Coffin, 2, 0, "AttackRight", 1},
                      StrikeCase{"CobraAboveRight", Kind::Cobra, 2, -1, "AttackRightTop", 1}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST(EndlessMonsters, TheBlowLandsOnceTheAttackStateReachesIt) {
    EndlessRig rig;
    rig.GoDown(25);
    auto& skeleton = rig.Place<dw::NoMobileObject>(Kind::Skeleton, 3, 20);
    dw::Matrix::playerXIdx = 2;
    dw::Matrix::playerYIdx = 20;
    const float before = rig.hero.health->currentHp;
    // The blow falls between 0.3 and 0.8 seconds; at difficulty 3 it costs 3 x 3 = 9 health. The
    // skeleton then stays disarmed until its attack state ends.
    rig.hero.rt.RunSeconds(0.3);
    EXPECT_FLOAT_EQ(rig.hero.health->currentHp, before) << "still winding up";
    rig.hero.rt.RunSeconds(0.5);
    EXPECT_FLOAT_EQ(rig.hero.health->currentHp, before - 9);
    EXPECT_FALSE(skeleton.isAttackMode);
    // The hero steps away: the attack ends, the monster re-arms and idles.
    dw::Matrix::playerXIdx = 0;
    rig.hero.rt.RunSeconds(0.5);
    EXPECT_TRUE(skeleton.isAttackMode);
    EXPECT_EQ(skeleton.animator->currentStateName(), "Idle");
}

struct PotionCase {
    double draw;
    dw::InfSoilObject::Type type;
    const char* sprite;
};

class EndlessPotion : public ::testing::TestWithParam<PotionCase> {};

// The draw is held against the running sums of the shares, 30 and then 30 + 70 = 100, and a draw
// equal to a sum still belongs to that share.
TEST_P(EndlessPotion, TheDrawWalksTheSharesInOrder) {
    const PotionCase& c = GetParam();
    EndlessRig rig;
    const double draw[] = {c.draw};
    rig.hero.rt.random().Script(draw);
    auto& soil = rig.Place<dw::InfSoilObject>(Kind::Soil, 2, 20);
    EXPECT_EQ(soil.type, c.type);
    EXPECT_EQ(soil.subSr->sprite(), c.sprite);
    EXPECT_FLOAT_EQ(soil.hp, 1);
}

using PT = dw::InfSoilObject::Type;
INSTANTIATE_TEST_SUITE_P(Shares, EndlessPotion,
                         ::testing::Values(PotionCase{0, PT::WithBluePotion, "BluePotion"},
                                           PotionCase{30, PT::WithBluePotion, "BluePotion"},
                                           PotionCase{30.5, PT::WithRedPotion, "RedPotion"},
                                           PotionCase{100, PT::WithRedPotion, "RedPotion"}));

TEST(EndlessPotionSoil, ABluePotionGivesFiveSecondsOfInvincibilityAndTheBlockGoesBack) {
    EndlessRig rig;
    const double blue[] = {10};
    rig.hero.rt.random().Script(blue);
    auto& soil = rig.Place<dw::InfSoilObject>(Kind::Soil, 2, 20);
    const float before = rig.hero.health->currentHp;
    ASSERT_TRUE(soil.Hit(1, false, false, false));
    EXPECT_FLOAT_EQ(rig.hero.health->currentHp, before) << "digging it costs nothing";
    EXPECT_EQ(dw::Matrix::unitStateList.At(20, 2), static_cast<int>(Kind::Empty));
    EXPECT_TRUE(rig.hero.matchless->isMathless());
    // 4.9 and then 0.2 more seconds bracket the five-second limit.
    rig.hero.rt.RunSeconds(4.9);
    EXPECT_TRUE(rig.hero.matchless->isMathless());
    rig.hero.rt.RunSeconds(0.2);
    EXPECT_FALSE(rig.hero.matchless->isMathless());
}

TEST(EndlessClips, EveryAttackStateStrikesThenReArmsWithinItsLength) {
    for (const Kind kind : dw::InfinityMonsterKinds()) {
        const engine::AnimatorController c = dw::InfinityMonsterAnimatorController(kind);
        // These five kinds share the table of eight neighbouring cells; the others have a table of
        // their own.
        const bool small = kind == Kind::Mummy || kind == Kind::Skeleton || kind == Kind::Skull ||
                           kind == Kind::Zombie || kind == Kind::Mimic;
        const auto cells =
            small ? dw::GuardTriggerTable::EightNeighbours() : dw::GuardTriggerTable::Of(kind);
        ASSERT_FALSE(cells.empty()) << c.name;
        for (const dw::GuardTriggerTable::Cell& cell : cells) {
            const int index = c.FindState(cell.state);
            ASSERT_GE(index, 0) << c.name << " lacks " << cell.state;
            const engine::AnimatorState& s = c.states[static_cast<std::size_t>(index)];
            // Gives the time of the first event with this name, or -1 if there is none, so a
            // missing Attack fails the check for a time above 0.
            auto at = [&s](const char* method) {
                const auto e = std::find_if(s.events.begin(), s.events.end(),
                                            [&](const auto& ev) { return ev.method == method; });
                return e == s.events.end() ? -1.0f : e->time;
            };
            // A looping state would run through its events again instead of ending after one blow.
            EXPECT_FALSE(s.loop) << c.name << " " << s.name;
            EXPECT_GT(at("Attack"), 0) << c.name << " " << s.name;
            EXPECT_GT(at("FinishAttacking"), at("Attack")) << c.name << " " << s.name;
            EXPECT_LE(at("FinishAttacking"), s.length) << c.name << " " << s.name;
        }
    }
}

}  // namespace
