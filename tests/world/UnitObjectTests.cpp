/*
 * Tests the behaviour that units on the map share: taking hits, set-up on activation, choice of
 * sprite, footprint and the attack loops. Small probe classes override the virtual steps to record
 * or count calls, so the tests see what the base classes do and in which order. Units made with
 * CreateObject are active at once, while copies of ProbeTemplate wait for SetActive and let a test
 * watch the first activation. The loop tests compare calls with the clock's physics steps, not
 * with frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Runtime.h"
#include "engine/SpriteRenderer.h"
#include "engine/Template.h"
#include "game/world/GameTag.h"
#include "game/world/NoMobileObject.h"
#include "game/world/PlacedObject.h"
#include "game/world/UnitFootprintTable.h"
#include "game/world/UnitObject.h"

namespace {

using dw::GameTag;
using dw::Position;
using UT = GameTag::UnitType;

// Records every step of the unit protocol it goes through.
class ProbeUnit final : public dw::UnitObject {
public:
    // Both lists grow in call order, so comparing a whole list checks order and number of calls
    // together.
    std::vector<std::string> calls;
    std::vector<float> counterDamages;

    // Passes on to the base after recording, because the sprite tests depend on the real choice of
    // image.
    void SetImage() override {
        calls.push_back("SetImage");
        UnitObject::SetImage();
    }
    // Records and does nothing else, so the unit stays in place and its health can be read after a
    // deadly hit.
    void Die() override { calls.push_back("Die"); }
    void Init() override { calls.push_back("Init"); }
    void InitOnce() override { calls.push_back("InitOnce"); }
    // The damage is kept because it can differ from what DoHit was given: a unit already at zero
    // health gets 0 here. The three flags are not recorded.
    void DoCounterAttack(float damage, bool, bool, bool) override {
        calls.push_back("DoCounterAttack");
        counterDamages.push_back(damage);
    }
};

// Rows are filled by position, so the order of the fields must match the rows below. `name`
// becomes part of the test's name and may therefore hold only characters that googletest accepts
// there.
struct HitCase {
    const char* name;
    float hp;
    float fullHp;
    float damage;
    bool isSubHit;
    bool isInstantKill;
    bool subHitAcceptable;
    bool instantKillAcceptable;
    bool expectedResult;
    float expectedHp;
    std::vector<std::string> expectedCalls;
    std::vector<float> expectedCounterDamages;
};

class DoHitTable : public testing::TestWithParam<HitCase> {};

TEST_P(DoHitTable, FollowsTheHitRule) {
    const HitCase& c = GetParam();
    engine::Runtime runtime({});
    ProbeUnit& unit = runtime.CreateObject("unit").AddComponent<ProbeUnit>();
    // The object is active when the component is added, so set-up steps may already be in the
    // list; they are dropped to leave the calls made by DoHit.
    unit.calls.clear();
    unit.hp = c.hp;
    unit.fullHp = c.fullHp;
    unit.isSubHitAcceptable = c.subHitAcceptable;
    unit.isInstantKillAcceptable = c.instantKillAcceptable;
    EXPECT_EQ(unit.DoHit(c.damage, false, c.isSubHit, c.isInstantKill), c.expectedResult);
    EXPECT_FLOAT_EQ(unit.hp, c.expectedHp);
    EXPECT_EQ(unit.calls, c.expectedCalls);
    EXPECT_EQ(unit.counterDamages, c.expectedCounterDamages);
}

// DoHit returns true just for the hit that kills. Damage 5 on 3 health leaves 0, not -2, yet the
// counter step still gets 5, and it runs before Die. An accepted instant kill empties 10 health
// with damage 1; a refused one leaves 9. A refused sub hit calls nothing at all. At 0 or -1 health
// the unit gets a counter step with 0 and no second Die, even for an instant kill. Damage -5 on 8
// of 10 heals to 10, not 13.
INSTANTIATE_TEST_SUITE_P(
    Cases, DoHitTable,
    testing::Values(
        HitCase{"KillingBlowShowsTheFullDamage",
                3,
                10,
                5,
                false,
                false,
                true,
                true,
                true,
                0,
                {"DoCounterAttack", "Die"},
                {5}},
        HitCase{
            "OrdinaryHit", 10, 10, 4, false, false, true, true, false, 6, {"DoCounterAttack"}, {4}},
        HitCase{"RefusedSubHitDoesNothing", 10, 10, 4, true, false, false, true, false, 10, {}, {}},
        HitCase{"AcceptedSubHit",
                10,
                10,
                2,
                true,
                false,
                true,
                true,
                false,
                8,
                {"DoCounterAttack"},
                {2}},
        HitCase{"InstantKill",
                10,
                10,
                1,
                false,
                true,
                true,
                true,
                true,
                0,
                {"DoCounterAttack", "Die"},
                {1}},
        HitCase{"RefusedInstantKillDealsOnlyTheDamage",
                10,
                10,
                1,
                false,
                true,
                true,
                false,
                false,
                9,
                {"DoCounterAttack"},
                {1}},
        HitCase{"DeadUnitShowsAZeroHit",
                0,
                10,
                5,
                false,
                false,
                true,
                true,
                false,
                0,
                {"DoCounterAttack"},
                {0}},
        HitCase{"EmptiedUnitShowsAZeroHit",
                -1,
                10,
                5,
                false,
                true,
                true,
                true,
                false,
                -1,
                {"DoCounterAttack"},
                {0}},
        HitCase{"HealthNeverExceedsFull",
                8,
                10,
                -5,
                false,
                false,
                true,
                true,
                false,
                10,
                {"DoCounterAttack"},
                {-5}}),
    [](const testing::TestParamInfo<HitCase>& caseInfo) { return caseInfo.param.name; });

// Two hits of 1 on 2 health: the first leaves 1 and returns false, the second reaches 0 and
// returns true. The second argument differs between the calls and does not change the damage.
TEST(UnitObject, HitIsDoHit) {
    engine::Runtime runtime({});
    ProbeUnit& unit = runtime.CreateObject("unit").AddComponent<ProbeUnit>();
    unit.hp = unit.fullHp = 2;
    EXPECT_FALSE(unit.Hit(1, false, false, false));
    EXPECT_TRUE(unit.Hit(1, true, false, false));
    EXPECT_FLOAT_EQ(unit.hp, 0);
}

// Builds a template whose copies start inactive, so a test decides when set-up runs. The image
// list is captured by value because the builder runs later, after the argument is gone. The sprite
// is preset to "template", which lets a test tell an untouched sprite from a chosen one.
engine::Template ProbeTemplate(std::vector<std::string> images = {}) {
    return {"probe", false, [images](engine::GameObject& g) {
                auto& sr = g.AddComponent<engine::SpriteRenderer>();
                sr.SetSprite("template");
                auto& unit = g.AddComponent<ProbeUnit>();
                unit.images = images;
                unit.sr = sr.RefTo(&sr);
            }};
}

// InitOnce and SetImage belong to the first activation, while Init runs again on the second. State
// that must be fresh each time a unit reappears therefore belongs in Init, and one-time set-up in
// InitOnce.
TEST(UnitObject, FirstActivationRunsInitOnceSetImageInitThenInitOnly) {
    engine::Runtime runtime({});
    engine::GameObject& copy = runtime.Instantiate(ProbeTemplate());
    ProbeUnit& unit = *copy.GetComponent<ProbeUnit>();
    runtime.RunFrames(2);
    EXPECT_TRUE(unit.calls.empty()) << "a stored template copy runs no set-up";
    copy.SetActive(true);
    EXPECT_EQ(unit.calls, (std::vector<std::string>{"InitOnce", "SetImage", "Init"}));
    copy.SetActive(false);
    EXPECT_EQ(unit.calls.size(), 3u) << "deactivation calls nothing";
    copy.SetActive(true);
    EXPECT_EQ(unit.calls, (std::vector<std::string>{"InitOnce", "SetImage", "Init", "Init"}));
}

// A list with a single entry is not applied: the sprite stays "template" and does not become
// "only".
TEST(UnitObject, OneImageKeepsTheTemplatesSprite) {
    engine::Runtime runtime({});
    engine::GameObject& copy = runtime.Instantiate(ProbeTemplate({"only"}));
    copy.SetActive(true);
    EXPECT_EQ(copy.GetComponent<engine::SpriteRenderer>()->sprite(), "template");
}

TEST(UnitObject, SeveralImagesShowOneDrawnAtFirstActivationOnly) {
    engine::Runtime runtime({});
    engine::GameObject& copy = runtime.Instantiate(ProbeTemplate({"a", "b", "c"}));
    // The first scripted draw, 2, picks index 2, which is "c". The 0 would pick "a" if the second
    // activation drew again; it is still unused at the end, which proves that no draw took place.
    const double draws[] = {2, 0};
    runtime.random().Script(draws);
    copy.SetActive(true);
    auto* sr = copy.GetComponent<engine::SpriteRenderer>();
    EXPECT_EQ(sr->sprite(), "c");
    copy.SetActive(false);
    copy.SetActive(true);
    EXPECT_EQ(sr->sprite(), "c") << "the look is not drawn again";
    EXPECT_EQ(runtime.random().scriptedLeft(), 1u);
}

// Sizes are in cells, x across and y down, and the list is written out here so that a changed
// table entry shows up. The table is indexed by the numeric value of the kind, so its order has to
// follow the enum.
TEST(UnitFootprints, TableCoversEveryKindWithAnObject) {
    struct Expected {
        UT kind;
        int x;
        int y;
    };
    const Expected expected[] = {
        {UT::Mummy, 1, 1},
        {UT::Cobra, 3, 2},
        {UT::Skeleton, 1, 1},
        {UT::Zombie, 1, 1},
        {UT::Skull, 1, 1},
        {UT::Mimic, 1, 1},
        {UT::Coffin, 2, 1},
        {UT::Scorpion, 3, 2},
        {UT::Golem, 3, 2},
        {UT::Anubis, 1, 2},
        {UT::Osiris, 1, 2},
        {UT::Set, 1, 2},
        {UT::Sekhmet, 1, 2},
        {UT::La, 2, 3},
        {UT::RewardBox, 1, 1},
        {UT::Box, 1, 1},
        {UT::Water, 1, 1},
        {UT::MapPaper, 1, 1},
        {UT::StonePlate, 2, 1},
        {UT::EmptyMapPaper, 1, 1},
        {UT::EmptyStonePlate, 2, 1},
        {UT::EmptyWater, 1, 1},
        {UT::GoldBox, 1, 1},
        {UT::Soil, 1, 1},
        {UT::Column, 1, 2},
        {UT::Stone, 1, 1},
        {UT::Trap, 1, 1},
        {UT::TopFireShooter, 1, 1},
        {UT::RightFireShooter, 1, 1},
        {UT::TopArrowShooter, 1, 1},
        {UT::RightArrowShooter, 1, 1},
        {UT::RubyOre, 1, 1},
        {UT::OpalOre, 1, 1},
    };
    const auto table = dw::UnitFootprintTable::Make();
    for (const Expected& e : expected) {
        const dw::Unit& u = table[static_cast<std::size_t>(e.kind)];
        EXPECT_EQ(u.xLength, e.x) << GameTag::Name(e.kind);
        EXPECT_EQ(u.yLength, e.y) << GameTag::Name(e.kind);
    }
    // Kinds outside the list above are asked for through Of; the lengths checked for Empty and
    // GoldKey are 1.
    EXPECT_EQ(dw::UnitFootprintTable::Of(UT::Empty).xLength, 1);
    EXPECT_EQ(dw::UnitFootprintTable::Of(UT::GoldKey).yLength, 1);
}

TEST(UnitFootprints, CoveredCellsRunInReadingOrderFromTheAnchor) {
    // What the spawner fills into posList for a 3 x 2 unit at (4, 7).
    const dw::Unit cobra = dw::UnitFootprintTable::Of(UT::Cobra);
    // Rows form the outer loop, so the three cells of row 7 come before those of row 8 and the
    // anchor (4, 7) is first.
    std::vector<Position> cells;
    for (int dy = 0; dy < cobra.yLength; ++dy) {
        for (int dx = 0; dx < cobra.xLength; ++dx) {
            cells.emplace_back(4 + dx, 7 + dy);
        }
    }
    engine::Runtime runtime({});
    ProbeUnit& unit = runtime.CreateObject("cobra").AddComponent<ProbeUnit>();
    unit.SetPosList(cells);
    EXPECT_EQ(unit.posList(),
              (std::vector<Position>{{4, 7}, {5, 7}, {6, 7}, {4, 8}, {5, 8}, {6, 8}}));
    // posList() hands out the stored list itself, not a copy, so the write is visible in the next
    // read.
    unit.posList()[0].xIdx = 5;  // movers change the cells in place
    EXPECT_EQ(unit.posList()[0], Position(5, 7));
}

// A stationary monster that counts its attack tests.
class ProbeStationary final : public dw::NoMobileObject {
public:
    int tests = 0;
    void AttackAnim() override { ++tests; }
    void Die() override {}
    // Runs on each activation, which is what starts the loop again after the object was switched
    // off. The attack mode is set before the loop starts.
    void Init() override {
        isAttackMode = true;
        StartAttacking();
    }
    void InitOnce() override {}
    void DoCounterAttack(float, bool, bool, bool) override {}
};

// Follows the loop through three phases: running, stopped by deactivation, and started again.
TEST(NoMobileObject, AttackTestRunsOncePerPhysicsStepWhileActive) {
    engine::Runtime runtime({});
    engine::GameObject& object = runtime.CreateObject("mimic");
    ProbeStationary& monster = object.AddComponent<ProbeStationary>();
    EXPECT_TRUE(monster.isAttackMode);
    EXPECT_EQ(monster.tests, 0) << "the loop first waits for a physics step";
    // A frame and a physics step are not the same thing, so the expected number is taken from the
    // clock's counter and not from the 30 frames.
    const auto before = runtime.clock().physicsStepCount();
    runtime.RunFrames(30);
    const auto steps = static_cast<int>(runtime.clock().physicsStepCount() - before);
    // Without this a run with no physics step would pass by comparing 0 with 0.
    ASSERT_GT(steps, 0);
    EXPECT_EQ(monster.tests, steps);
    object.SetActive(false);
    runtime.RunFrames(30);
    EXPECT_EQ(monster.tests, steps) << "deactivation stops the loop";
    object.SetActive(true);
    runtime.RunFrames(1);
    // Looks the routine up by its name, so the check does not depend on a physics step falling
    // into that single frame.
    EXPECT_TRUE(monster.IsRoutineRunning(dw::NoMobileObject::kAttackingRoutine));
}

// Counts the loop's calls to Run and the counter steps. Init starts the loop but, unlike the
// stationary monster above, leaves isAttackMode alone.
class ProbeShooter final : public dw::PlacedObject {
public:
    int runs = 0;
    int counters = 0;
    void Run() override { ++runs; }
    void Die() override {}
    void Init() override { StartAttacking(); }
    void InitOnce() override {}
    void DoCounterAttack(float, bool, bool, bool) override { ++counters; }
};

// Both entry points are tried, DoHit with the instant kill flag and Hit with the sub hit flag,
// each with 100 damage against 5 health. Both return false, health stays at 5 and no counter step
// runs.
TEST(PlacedObject, ShootersCannotBeHurtAndRunEachPhysicsStep) {
    engine::Runtime runtime({});
    ProbeShooter& shooter = runtime.CreateObject("shooter").AddComponent<ProbeShooter>();
    EXPECT_FALSE(shooter.isAttackMode);
    shooter.hp = shooter.fullHp = 5;
    EXPECT_FALSE(shooter.DoHit(100, true, false, true));
    EXPECT_FALSE(shooter.Hit(100, false, true, false));
    EXPECT_FLOAT_EQ(shooter.hp, 5);
    EXPECT_EQ(shooter.counters, 0) << "a hit on a shooter shows nothing";
    // No frame has run up to here, so `runs` is still 0 and can be compared directly with the
    // steps counted from this point. Run is called although isAttackMode is false.
    const auto before = runtime.clock().physicsStepCount();
    runtime.RunFrames(10);
    EXPECT_EQ(shooter.runs, static_cast<int>(runtime.clock().physicsStepCount() - before));
}

}  // namespace
