/*
 * Drives the hero's movement control on a small grid and checks what was struck, where the hero
 * ended up, whether a lock was taken and which animation state followed. The table tests call the
 * control directly: a rig lays cells with scripted answers, one step is taken, then the rig's
 * strike log and the static grid position are read back. The joystick tests go the longer way,
 * from pointer and key events through the runtime's frames to the same steps. A step on the map
 * leaves a lock behind, so a test that takes two steps in a row has to let simulated time pass
 * between them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/EventSystem.h"
#include "engine/EventTrigger.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "game/hero/CamMover.h"
#include "game/hero/JoyStick.h"
#include "game/world/InfinityPedometer.h"
#include "tests/hero/HeroTestRig.h"

namespace {

using dw::GameTag;
using herotest::HeroRig;
using herotest::kPower;
using herotest::kStrength;
using Dir = GameTag::Direction;

// Cell classes as the step tables write them.
enum class C { E, M, I, S, N, X };

// Turns one entry of a case table into a cell of the grid. The answers are what the cell replies
// when struck, with true for a kill or a break. E and X drop them, since neither leaves an object
// to strike: E keeps the cell as the rig made it, X marks it blocked with nothing in it.
void LayCell(HeroRig& rig, int x, int y, C c, std::vector<bool> answers, const char* name) {
    switch (c) {
        case C::E:
            break;
        case C::M:
            rig.Lay(x, y, "Monster", std::move(answers), name);
            break;
        case C::I:
            rig.Lay(x, y, "Item", std::move(answers), name);
            break;
        case C::S:
            rig.Lay(x, y, "Soil", std::move(answers), name);
            break;
        case C::N:
            rig.Lay(x, y, "NoBreak", std::move(answers), name);
            break;
        case C::X:
            HeroRig::Block(x, y);
            break;
    }
}

// "A" for an attack, "D" for a dig, then the cell's name.
std::vector<std::string> Strikes(const HeroRig& rig) {
    std::vector<std::string> out;
    for (const auto& s : rig.strikes) {
        // Blows are told apart by damage alone, which works as long as the rig's power and
        // strength differ. A blow with neither figure reads "?" and fails the comparison. A dig at
        // the cell named V becomes "DV", and the log's order is kept, so the tables also fix which
        // cell is struck first.
        out.push_back((s.damage == kPower ? "A" : s.damage == kStrength ? "D" : "?") + s.cell);
    }
    return out;
}

// --- Straight steps -------------------------------------------------------

struct StraightCase {
    const char* name;
    C target;
    // Scripted reply of the target. It has no effect on an empty or blocked cell, and a NoBreak
    // cell keeps the hero out even when it replies true.
    bool answer;
    std::vector<std::string> strikes;
    bool moves;
    const char* state;
};

class StraightStep : public testing::TestWithParam<StraightCase> {};

// One step down from (2, 2), so the target is (2, 3) and a move shows as row 3. A blocked cell
// without an object is not treated like the map's edge: nothing is struck and the hero idles, yet
// the lock is still taken.
TEST_P(StraightStep, ActsOnTheTargetByItsClass) {
    const StraightCase& c = GetParam();
    HeroRig rig;
    LayCell(rig, 2, 3, c.target, {c.answer}, "T");
    rig.control->ControlOneDirection(Dir::Down);
    EXPECT_EQ(Strikes(rig), c.strikes);
    EXPECT_EQ(dw::Matrix::playerYIdx, c.moves ? 3 : 2);
    EXPECT_TRUE(rig.control->isWaiting) << "every straight step on the map locks";
    // Read last because it runs a frame; the position and the lock checked above are those left by
    // the call itself.
    EXPECT_EQ(rig.StateAfterAFrame(), c.state);
}

INSTANTIATE_TEST_SUITE_P(
    Table, StraightStep,
    testing::Values(StraightCase{"Empty", C::E, false, {}, true, "Walk"},
                    StraightCase{"MonsterKilled", C::M, true, {"AT"}, true, "AttackBottom"},
                    StraightCase{"MonsterLives", C::M, false, {"AT"}, false, "AttackBottom"},
                    StraightCase{"ItemBroken", C::I, true, {"DT"}, true, "DigBottom"},
                    StraightCase{"SoilHolds", C::S, false, {"DT"}, false, "DigBottom"},
                    StraightCase{"NoBreakIsDugInVain", C::N, true, {"DT"}, false, "DigBottom"},
                    StraightCase{"NoObject", C::X, false, {}, false, "Idle"}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// Both halves put a second monster straight behind the first, in the line of the step. Down from
// (2, 2) the shot also reaches (2, 4); along RightDown the monster at (4, 4) is left alone. The
// skill and its ratio are set again for the second rig, so the missing side shot comes from the
// direction and not from a missing skill.
TEST(StraightStep, StraightAttacksAllowSideShotsAndDiagonalOnesDoNot) {
    HeroRig rig;
    dw::InfinityStat::Get(GameTag::InfSkillType::PenetrateShot).SetIsHas(true);
    rig.balance->skill2_penetrateShotRatio = 100;
    rig.Lay(2, 3, "Monster", {false}, "T");
    rig.Lay(2, 4, "Monster", {false}, "Behind");
    rig.control->ControlOneDirection(Dir::Down);
    // Asserted, not just expected, as the next lines index the log. The side shot is logged ahead
    // of the blow at the target, which is why "Behind" is entry 0.
    ASSERT_EQ(rig.strikes.size(), 2u);
    EXPECT_EQ(rig.strikes[0].cell, "Behind");
    EXPECT_TRUE(rig.strikes[0].isSubHit);

    HeroRig diagonal;
    dw::InfinityStat::Get(GameTag::InfSkillType::PenetrateShot).SetIsHas(true);
    diagonal.balance->skill2_penetrateShotRatio = 100;
    diagonal.Lay(3, 3, "Monster", {false}, "D");
    diagonal.Lay(4, 4, "Monster", {false}, "Behind");
    diagonal.control->ControlDiagonalDirection(Dir::Down, Dir::Right, Dir::RightDown);
    EXPECT_EQ(Strikes(diagonal), std::vector<std::string>{"AD"});
}

// From column 0 a step left would lead to column -1. With no lock taken, another direction can be
// tried at once.
TEST(StraightStep, OffTheMapDoesNothingAndLocksNothing) {
    HeroRig rig(5, 5, 0, 2);
    rig.control->ControlOneDirection(Dir::Left);
    EXPECT_FALSE(rig.control->isWaiting);
    EXPECT_EQ(dw::Matrix::playerXIdx, 0);
    EXPECT_EQ(rig.StateAfterAFrame(), "Idle");
}

TEST(StraightStep, ALockHoldsTheNextStepBack) {
    HeroRig rig;
    rig.control->ControlOneDirection(Dir::Down);
    // No time passes between the two calls, so this one meets the lock of the first. Were it let
    // through, the hero would stand in row 4.
    rig.control->ControlOneDirection(Dir::Down);
    EXPECT_EQ(dw::Matrix::playerYIdx, 3);
}

// --- Diagonal steps -------------------------------------------------------

// The hero at (2, 2) steps RightDown: H is (3, 2), V (2, 3), D (3, 3).
enum class To { Stay, H, V, D };

struct DiagonalCase {
    const char* name;
    C h, v, d;
    // An answer counts only if its cell is struck. In HMonsterVSoil all three are true, but the
    // log holds just "AH", so H alone is freed and entered.
    bool hAnswer, vAnswer, dAnswer;
    std::vector<std::string> strikes;
    To moves;
    const char* state;
};

class DiagonalStep : public testing::TestWithParam<DiagonalCase> {};

// The outcome depends on the three cells together. With both sides blocked the hero stays even if
// D is open, and an open side is entered in preference to fighting or digging at the other. A
// monster at one side goes before digging at the other. In the tables D is struck when both sides
// are open, or when all three cells are monsters or all three are soil. A lone NoBreak side plays
// the dig without a blow, while two diggable sides are both struck, NoBreak included.
TEST_P(DiagonalStep, FollowsTheStepRules) {
    const DiagonalCase& c = GetParam();
    HeroRig rig;
    LayCell(rig, 3, 2, c.h, {c.hAnswer}, "H");
    LayCell(rig, 2, 3, c.v, {c.vAnswer}, "V");
    LayCell(rig, 3, 3, c.d, {c.dAnswer}, "D");
    rig.control->ControlDiagonalDirection(Dir::Down, Dir::Right, Dir::RightDown);
    EXPECT_EQ(Strikes(rig), c.strikes);
    const int x = dw::Matrix::playerXIdx;
    const int y = dw::Matrix::playerYIdx;
    const To at = x == 2 && y == 2   ? To::Stay
                  : x == 3 && y == 2 ? To::H
                  : x == 2 && y == 3 ? To::V
                  : x == 3 && y == 3 ? To::D
                                     : To::Stay;
    EXPECT_EQ(at, c.moves) << "hero at " << x << "," << y;
    EXPECT_TRUE(rig.control->isWaiting) << "every diagonal step locks";
    EXPECT_EQ(rig.StateAfterAFrame(), c.state);
}

// Short names keep the answer columns narrow. They are read in the order H, V, D, so "T, F, F"
// means that H alone gives way.
constexpr bool T = true;
constexpr bool F = false;

// Each pattern of the two side cells and the target, then the kill rule of
// the double attacks and digs.
INSTANTIATE_TEST_SUITE_P(
    Patterns, DiagonalStep,
    testing::Values(
        DiagonalCase{"NeitherNeighbour", C::X, C::X, C::E, F, F, F, {}, To::Stay, "Idle"},
        DiagonalCase{"HOpen", C::E, C::X, C::M, F, F, F, {}, To::H, "Walk"},
        DiagonalCase{"HMonsterKilled", C::M, C::X, C::E, T, F, F, {"AH"}, To::H, "AttackNext"},
        DiagonalCase{"HMonsterLives", C::M, C::X, C::E, F, F, F, {"AH"}, To::Stay, "AttackNext"},
        DiagonalCase{"HSoilBroken", C::S, C::X, C::E, T, F, F, {"DH"}, To::H, "DigNext"},
        DiagonalCase{"HItemHolds", C::I, C::X, C::E, F, F, F, {"DH"}, To::Stay, "DigNext"},
        DiagonalCase{"HNoBreakNotDug", C::N, C::X, C::E, T, F, F, {}, To::Stay, "DigNext"},
        DiagonalCase{"VOpen", C::X, C::E, C::S, F, F, F, {}, To::V, "Walk"},
        DiagonalCase{"VMonsterKilled", C::X, C::M, C::E, F, T, F, {"AV"}, To::V, "AttackBottom"},
        DiagonalCase{"VSoilBroken", C::X, C::S, C::E, F, T, F, {"DV"}, To::V, "DigBottom"},
        DiagonalCase{"VNoBreakNotDug", C::X, C::N, C::E, F, T, F, {}, To::Stay, "DigBottom"},
        DiagonalCase{"AllOpen", C::E, C::E, C::E, F, F, F, {}, To::D, "Walk"},
        DiagonalCase{
            "DMonsterKilled", C::E, C::E, C::M, F, F, T, {"AD"}, To::D, "AttackBottomNext"},
        DiagonalCase{
            "DMonsterLives", C::E, C::E, C::M, F, F, F, {"AD"}, To::Stay, "AttackBottomNext"},
        DiagonalCase{"DNoBreakSendsIntoV", C::E, C::E, C::N, F, F, F, {}, To::V, "DigBottomNext"},
        DiagonalCase{"DSoilBroken", C::E, C::E, C::S, F, F, T, {"DD"}, To::D, "DigBottomNext"},
        DiagonalCase{"DItemHolds", C::E, C::E, C::I, F, F, F, {"DD"}, To::Stay, "DigBottomNext"},
        DiagonalCase{"DWithoutObject", C::E, C::E, C::X, F, F, F, {}, To::Stay, "DigBottomNext"},
        DiagonalCase{"HOpenVMonster", C::E, C::M, C::M, F, T, T, {}, To::H, "Walk"},
        DiagonalCase{"HOpenVNoBreak", C::E, C::N, C::E, F, F, F, {}, To::H, "Walk"},
        DiagonalCase{"VOpenHSoil", C::S, C::E, C::S, T, F, T, {}, To::V, "Walk"},
        DiagonalCase{"OnlyHAndVAttackedWhenDIsNoMonster",
                     C::M,
                     C::M,
                     C::S,
                     T,
                     T,
                     T,
                     {"AH", "AV"},
                     To::V,
                     "AttackBottomNext"},
        DiagonalCase{"HMonsterVSoil", C::M, C::S, C::S, T, T, T, {"AH"}, To::H, "AttackNext"},
        DiagonalCase{
            "HNoBreakVMonster", C::N, C::M, C::S, F, F, F, {"AV"}, To::Stay, "AttackBottom"},
        DiagonalCase{"SoilSoilDOpenBothBreak",
                     C::S,
                     C::S,
                     C::E,
                     T,
                     T,
                     F,
                     {"DH", "DV"},
                     To::V,
                     "DigBottomNext"},
        DiagonalCase{
            "ItemAndNoBreak", C::I, C::N, C::S, T, F, T, {"DH", "DV"}, To::H, "DigBottomNext"},
        DiagonalCase{
            "OnlyVBreaks", C::N, C::S, C::M, F, T, F, {"DH", "DV"}, To::V, "DigBottomNext"},
        DiagonalCase{
            "NothingBreaks", C::S, C::I, C::S, F, F, F, {"DH", "DV"}, To::Stay, "DigBottomNext"}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// Three monsters and three soils: every outcome of the kill rule (all three
// freed: into D; else V; else H; else stay). h, v, d: whether H, V and D were freed.
struct KillRow {
    // Under this rule D needs both sides: freeing D alone gives Stay, and freeing H and D gives H.
    // V wins over H when both are free but D still holds.
    bool h, v, d;
    To moves;
};
constexpr KillRow kKillTable[] = {
    {F, F, F, To::Stay}, {F, F, T, To::Stay}, {T, F, F, To::H}, {T, F, T, To::H},
    {F, T, F, To::V},    {F, T, T, To::V},    {T, T, F, To::V}, {T, T, T, To::D},
};

// Expands each row into two cases, one with monsters and one with soil, which must end in the same
// cell. The cases keep bare pointers to their names, so the strings live in a static vector that
// outlasts this call. A second call would clear that vector and leave the pointers of the first
// one dangling.
std::vector<DiagonalCase> KillTableCases() {
    std::vector<DiagonalCase> out;
    static std::vector<std::string> names;
    names.clear();
    for (const KillRow& k : kKillTable) {
        // A capital marks a freed cell: {T, F, T} gives "HvD". The eight patterns differ, which
        // keeps the test names unique as the framework requires.
        const std::string bits =
            std::string(k.h ? "H" : "h") + (k.v ? "V" : "v") + (k.d ? "D" : "d");
        names.push_back("ThreeMonsters_" + bits);
        names.push_back("ThreeSoils_" + bits);
    }
    // A separate loop, because the name vector must have stopped growing before any pointer is
    // taken: a reallocation could move short strings together with their characters. Row i owns
    // names 2i and 2i + 1, so row 3 uses entry 6 for the monsters and entry 7 for the soil.
    for (std::size_t i = 0; i < std::size(kKillTable); ++i) {
        const KillRow& k = kKillTable[i];
        out.push_back({names[2 * i].c_str(),
                       C::M,
                       C::M,
                       C::M,
                       k.h,
                       k.v,
                       k.d,
                       {"AH", "AV", "AD"},
                       k.moves,
                       "AttackBottomNext"});
        out.push_back({names[2 * i + 1].c_str(),
                       C::S,
                       C::S,
                       C::S,
                       k.h,
                       k.v,
                       k.d,
                       {"DH", "DV", "DD"},
                       k.moves,
                       "DigBottomNext"});
    }
    return out;
}

// Runs the same test body under a second prefix, adding 16 cases. The framework copies the vector
// of cases, but the copied name pointers still lead into the static strings.
INSTANTIATE_TEST_SUITE_P(KillTable, DiagonalStep, testing::ValuesIn(KillTableCases()),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// LeftDown from (0, 2) puts H at (-1, 2) and D at (-1, 3), both outside the grid. They count as
// blocked, not as open, so V alone decides: the soil at (0, 3) is dug and entered.
TEST(DiagonalStep, AtColumnZeroTheHorizontalNeighbourIsOffTheMap) {
    HeroRig rig(5, 5, 0, 2);
    rig.Lay(0, 3, "Soil", {true}, "V");
    rig.control->ControlDiagonalDirection(Dir::Down, Dir::Left, Dir::LeftDown);
    EXPECT_EQ(Strikes(rig), std::vector<std::string>{"DV"});
    EXPECT_EQ(dw::Matrix::playerXIdx, 0);
    EXPECT_EQ(dw::Matrix::playerYIdx, 3);
}

// An x scale of -1 goes with a step to the right and 1 with a step to the left. A step straight up
// has no sideways part and must leave the scale as the last step set it.
TEST(DiagonalStep, ADiagonalStepMirrorsTheHeroAndAnUpwardOneKeepsTheFacing) {
    HeroRig rig;
    rig.control->ControlDiagonalDirection(Dir::Down, Dir::Right, Dir::RightDown);
    EXPECT_EQ(rig.anim->playerTr->transform().localScale().x, -1);
    // Lets the lock run out. If the later steps were held back, the scale would still be -1 at the
    // final check.
    rig.rt.RunSeconds(0.4);
    rig.control->ControlOneDirection(Dir::Up);
    EXPECT_EQ(rig.anim->playerTr->transform().localScale().x, -1);
    rig.rt.RunSeconds(0.4);
    rig.control->ControlOneDirection(Dir::Left);
    EXPECT_EQ(rig.anim->playerTr->transform().localScale().x, 1);
}

// --- Joystick angle bands --------------------------------------------------

struct BandCase {
    float angle;
    Dir dir;
};

class AngleBand : public testing::TestWithParam<BandCase> {};

// Zero degrees is Left and the angle grows towards Down, so 90 is Down and -90 is Up. Each
// direction covers 45 degrees, centred on a multiple of 45.
TEST_P(AngleBand, EachBandHoldsItsUpperBound) {
    EXPECT_EQ(dw::PlayerControl::DirectionOfAngle(GetParam().angle), GetParam().dir)
        << GetParam().angle;
}

// Pairs of angles on either side of each border: -112.5 is still RightUp, -112.49 is already Up.
// Right is the band cut in two by the jump from 180 to -180, so both ends are listed.
INSTANTIATE_TEST_SUITE_P(
    Edges, AngleBand,
    testing::Values(
        BandCase{-180, Dir::Right}, BandCase{-157.5f, Dir::Right}, BandCase{-157.49f, Dir::RightUp},
        BandCase{-112.5f, Dir::RightUp}, BandCase{-112.49f, Dir::Up}, BandCase{-67.5f, Dir::Up},
        BandCase{-67.49f, Dir::LeftUp}, BandCase{-22.5f, Dir::LeftUp}, BandCase{-22.49f, Dir::Left},
        BandCase{0, Dir::Left}, BandCase{22.5f, Dir::Left}, BandCase{22.51f, Dir::LeftDown},
        BandCase{67.5f, Dir::LeftDown}, BandCase{67.51f, Dir::Down}, BandCase{112.5f, Dir::Down},
        BandCase{112.51f, Dir::RightDown}, BandCase{157.5f, Dir::RightDown},
        BandCase{157.51f, Dir::Right}, BandCase{180, Dir::Right}));

// --- The joystick itself ---------------------------------------------------

// The rig with a camera of exactly 64 pixels per unit at the origin and the
// joystick's visuals, driven through real pointer events.
class JoyStickDrive : public testing::Test {
protected:
    // Adds what the joystick needs on top of the rig: a camera to turn pixels into units, a base
    // with a knob, and four arrows. The base is the part that is shown and hidden, and the knob
    // and arrows are its children, so they follow it.
    void SetUp() override {
        engine::GameObject& camObject = rig.rt.CreateObject("Cam");
        camObject.transform().SetPosition({0, 0, -10});
        auto& cam = camObject.AddComponent<engine::Camera>();
        // Half the view height in units: 2208 / 128 = 17.25. The full 34.5 units then cover 2208
        // pixels, which gives 64 pixels per unit.
        cam.orthographicSize = 2208.0f / 128.0f;
        rig.control->mainCam = cam.RefTo(&cam);

        engine::GameObject& stickObject = rig.rt.CreateObject("JoyStick");
        engine::GameObject& base = rig.rt.CreateObject("Base", &stickObject.transform());
        engine::GameObject& knob = rig.rt.CreateObject("Knob", &base.transform());
        stick = &stickObject.AddComponent<dw::JoyStick>();
        stick->joyStick = base.ref();
        stick->handle = knob.ref();
        // The slots are told apart by index, and the tests below rely on the order Left, Right,
        // Up, Down.
        for (auto& arrow : stick->directionImages) {
            auto& sr = rig.rt.CreateObject("Arrow", &base.transform())
                           .AddComponent<engine::SpriteRenderer>();
            arrow = sr.RefTo(&sr);
        }
        // Starts hidden, so a visible joystick later on is the result of a press or a key.
        stick->ActiveJoyStick(false);
    }

    // Pointer down at the screen's centre (the world origin), then moved by
    // `pixels` (screen y grows upward).
    void Press(engine::Vec2 pixels) {
        auto& events = engine::EventSystem::Of(rig.rt);
        events.PointerDown(kCentre);
        rig.rt.Tick(1.0 / 60);
        // The handler is called by hand while the pointer is still at the centre, so the move that
        // follows counts as the drag. No frame runs after that move; the caller has to run some
        // before a step can happen.
        rig.control->ClickJoyStick();
        events.PointerMove(kCentre + pixels);
    }

    static constexpr engine::Vec2 kCentre{621, 1104};
    // Forty rows with the hero in the top one leave room for drags held for several seconds.
    HeroRig rig{5, 40, 2, 0};
    dw::JoyStick* stick = nullptr;
};

TEST_F(JoyStickDrive, ADragOfExactlyOneUnitSteps) {
    // 64 pixels are exactly 1 unit, so the threshold itself already counts as a step.
    Press({0, -64});
    rig.rt.RunFrames(3);
    EXPECT_EQ(dw::Matrix::playerYIdx, 1);
    EXPECT_EQ(stick->directionImages[3]->color(), dw::JoyStick::activeColor);
    EXPECT_TRUE(stick->joyStick->activeSelf());
}

TEST_F(JoyStickDrive, AShorterDragOnlyMovesTheKnobAndClearsTheArrows) {
    // Lit beforehand so that the white arrow at the end proves it was cleared and not just never
    // painted.
    stick->Paint(Dir::Left);
    Press({0, -63.36f});  // 0.99 units
    rig.rt.RunFrames(6);
    EXPECT_EQ(dw::Matrix::playerYIdx, 0);
    EXPECT_FALSE(rig.control->isWaiting);
    EXPECT_NEAR(stick->handle->transform().position().y, -0.99f, 1e-4);
    EXPECT_EQ(stick->directionImages[0]->color(), engine::Color::white());
}

TEST_F(JoyStickDrive, ADiagonalDragLightsBothArrowsInOrder) {
    // 48 pixels are 0.75 units on each axis, short of the threshold, but the drag's length is
    // about 1.06. The hero is in row 0 and cannot go up, so the arrows light up even though no
    // step follows.
    Press({48, 48});  // up and to the right
    rig.rt.RunFrames(3);
    EXPECT_EQ(stick->directionImages[1]->color(), dw::JoyStick::activeColor);  // Right
    EXPECT_EQ(stick->directionImages[2]->color(), dw::JoyStick::activeColor);  // Up
    EXPECT_EQ(stick->directionImages[0]->color(), engine::Color::white());
}

// Seconds between the steps of a held joystick.
std::vector<double> StepIntervals(HeroRig& rig, double seconds) {
    // Runs frame by frame and notes the clock whenever the hero's row changes, so sideways steps
    // go unseen. Times are taken after a tick and may be up to a frame late. With n steps in the
    // window the result has n - 1 gaps, and none if there was no step or just one.
    std::vector<double> times;
    int row = dw::Matrix::playerYIdx;
    const double start = rig.rt.clock().time();
    while (rig.rt.clock().time() - start < seconds) {
        rig.rt.Tick(1.0 / 60);
        if (dw::Matrix::playerYIdx != row) {
            row = dw::Matrix::playerYIdx;
            times.push_back(rig.rt.clock().time());
        }
    }
    std::vector<double> out;
    for (std::size_t i = 1; i < times.size(); ++i) {
        out.push_back(times[i] - times[i - 1]);
    }
    return out;
}

TEST_F(JoyStickDrive, AHeldDragStepsOncePerLockAndFasterWhileInvincible) {
    // 200 pixels are a little over 3 units, well past the threshold, and the pointer stays down
    // through both measurements.
    Press({0, -200});
    const auto normal = StepIntervals(rig, 1.5);
    // Without enough gaps the loop below would pass having checked little or nothing.
    ASSERT_GE(normal.size(), 3u);
    for (double gap : normal) {
        // A gap may not be shorter than the lock. The upper bound leaves 0.02 s plus one frame for
        // the held drag to be noticed again.
        EXPECT_GE(gap, dw::PlayerControl::waitTime - 1e-6);
        EXPECT_LE(gap, dw::PlayerControl::waitTime + 0.02 + 1.0 / 60 + 1e-6);
    }
    rig.matchless->DoBeingMathless(10);
    const auto fast = StepIntervals(rig, 1.5);
    ASSERT_GE(fast.size(), 3u);
    for (std::size_t i = 1; i < fast.size(); ++i) {  // the first lock began before
        EXPECT_GE(fast[i], dw::PlayerControl::speedUpWaitTime - 1e-6);
        EXPECT_LE(fast[i], dw::PlayerControl::speedUpWaitTime + 0.02 + 1.0 / 60 + 1e-6);
    }
}

TEST_F(JoyStickDrive, ReleaseHidesTheJoystickAndRestsTheHero) {
    Press({0, -200});
    rig.rt.RunFrames(3);
    // The pointer is still down in the event system, so the hero's rest over the next second comes
    // from this call alone.
    rig.control->StopJoyStick();
    EXPECT_FALSE(stick->joyStick->activeSelf());
    EXPECT_EQ(rig.StateAfterAFrame(), "Idle");
    const int row = dw::Matrix::playerYIdx;
    rig.rt.RunSeconds(1);
    EXPECT_EQ(dw::Matrix::playerYIdx, row);
}

TEST_F(JoyStickDrive, TheArrowKeysDriveTheSamePath) {
    auto& events = engine::EventSystem::Of(rig.rt);
    // No pointer is involved here: a held key has to open the joystick and step by itself, and
    // letting the key go has to hide it again.
    events.KeyDown("Down");
    rig.rt.RunFrames(4);
    EXPECT_EQ(dw::Matrix::playerYIdx, 1);
    EXPECT_TRUE(stick->joyStick->activeSelf());
    events.KeyUp("Down");
    rig.rt.RunFrames(2);
    EXPECT_FALSE(stick->joyStick->activeSelf());
}

// A screen canvas at `order` with one clear, touch-taking image over the
// whole screen.
engine::GameObject& AddScreenCover(engine::Runtime& rt, const char* name, int order) {
    // The image sits on a canvas of its own, so a caller that wants to hide the whole cover
    // switches off the parent of the returned object.
    auto& canvas = rt.CreateObject(std::string(name) + "Canvas").AddComponent<engine::Canvas>();
    canvas.renderMode = engine::CanvasRenderMode::ScreenSpaceOverlay;
    canvas.sortingOrder = order;
    canvas.Fit();
    engine::GameObject& cover = rt.CreateObject(name, &canvas.transform());
    engine::RectTransform::Of(cover).Stretch();
    cover.AddComponent<engine::Image>().SetColor(engine::Color::clear());
    return cover;
}

TEST_F(JoyStickDrive, TheKeysHonourTheJoystickLock) {
    auto& trigger = AddScreenCover(rig.rt, "Area", -10).AddComponent<engine::EventTrigger>();
    rig.control->joyStickArea = trigger.RefTo(&trigger);
    // A disabled trigger on the joystick's area is the lock. The key goes down while it is in
    // force and is never pressed again, so the step after unlocking shows that a held key is
    // looked at afresh.
    trigger.SetEnabled(false);
    auto& events = engine::EventSystem::Of(rig.rt);
    events.KeyDown("S");
    rig.rt.RunFrames(6);
    EXPECT_EQ(dw::Matrix::playerYIdx, 0);
    trigger.SetEnabled(true);
    rig.rt.RunFrames(4);
    EXPECT_EQ(dw::Matrix::playerYIdx, 1) << "WASD as well as the arrows";
}

// An overlay over the joystick's rest point takes the keys as it takes the
// finger: a key held when it opens lets the joystick go, and nothing steps
// until it closes.
TEST_F(JoyStickDrive, TheKeysStopAtAPanelCoveringTheJoystick) {
    auto& trigger = AddScreenCover(rig.rt, "Area", -10).AddComponent<engine::EventTrigger>();
    rig.control->joyStickArea = trigger.RefTo(&trigger);
    // Order 5 puts the shade above the area at -10, so it is the first to be hit at the joystick's
    // rest point.
    engine::GameObject& shade = AddScreenCover(rig.rt, "Shade", 5);
    shade.transform().parent()->gameObject().SetActive(false);
    auto& events = engine::EventSystem::Of(rig.rt);
    events.KeyDown("Down");
    rig.rt.RunFrames(4);
    ASSERT_EQ(dw::Matrix::playerYIdx, 1);
    ASSERT_TRUE(stick->joyStick->activeSelf());

    shade.transform().parent()->gameObject().SetActive(true);
    // A full second is long enough for several steps of a held key, so an unchanged row is no
    // accident of the lock.
    rig.rt.RunSeconds(1);
    EXPECT_EQ(dw::Matrix::playerYIdx, 1) << "no step under the panel";
    EXPECT_FALSE(stick->joyStick->activeSelf());

    shade.transform().parent()->gameObject().SetActive(false);
    rig.rt.RunFrames(4);
    EXPECT_EQ(dw::Matrix::playerYIdx, 2) << "the held key goes on once the panel is gone";
}

TEST_F(JoyStickDrive, TheDeathAnimationShutsTheJoystickOut) {
    rig.anim->PlayDead();
    // One frame for the animation to begin before the press arrives; the press must then neither
    // open the joystick nor move the hero.
    rig.rt.Tick(1.0 / 60);
    Press({0, -200});
    rig.rt.RunFrames(10);
    EXPECT_EQ(dw::Matrix::playerYIdx, 0);
    EXPECT_FALSE(stick->joyStick->activeSelf());
}

}  // namespace

namespace {

// --- The step itself -------------------------------------------------------

TEST(Mover, AStepLeavesDugGroundBehindAndSlidesOneCell) {
    HeroRig rig;
    // The grid is indexed by row, then column. The start cell is set to Empty so that SoilEmpty
    // afterwards can only have been written by the step. The grid changes within the call, before
    // the hero has visibly moved.
    dw::Matrix::unitStateList.At(2, 2) = static_cast<int>(GameTag::UnitType::Empty);
    rig.control->ControlOneDirection(Dir::Down);
    EXPECT_EQ(dw::Matrix::unitStateList.At(2, 2), static_cast<int>(GameTag::UnitType::SoilEmpty));
    EXPECT_EQ(dw::Matrix::unitStateList.At(3, 2), static_cast<int>(GameTag::UnitType::Player));
    // After 0.1 s the hero must be strictly between the cells, which rules out a jump. One cell is
    // 1.68 units and rows grow downward, so the target lies at y = -1.68, reached by 0.25 s in
    // all.
    rig.rt.RunSeconds(0.1);
    const float midway = rig.hero->transform().position().y;
    EXPECT_LT(midway, 0);
    EXPECT_GT(midway, -1.68f);
    rig.rt.RunSeconds(0.15);
    EXPECT_EQ(rig.hero->transform().position(), engine::Vec3(0, -1.68f, 0));
}

class EndlessSteps : public testing::Test {
protected:
    void SetUp() override {
        pedometer = &rig.rt.CreateObject("Pedometer").AddComponent<dw::InfinityPedometer>();
        dw::StageManager::isInfinityMode = true;
    }
    // The mode flag is static and would otherwise carry over into tests that expect upward steps
    // to work.
    void TearDown() override { dw::StageManager::isInfinityMode = false; }
    HeroRig rig;
    dw::InfinityPedometer* pedometer = nullptr;
};

// The refusal concerns the move alone: row and score stay put, but the walk plays and the lock is
// taken as for a real step.
TEST_F(EndlessSteps, AnUpwardStepIsRefusedButStillAnimatesAndLocks) {
    rig.control->ControlOneDirection(Dir::Up);
    EXPECT_EQ(dw::Matrix::playerYIdx, 2);
    EXPECT_TRUE(rig.control->isWaiting);
    EXPECT_EQ(rig.StateAfterAFrame(), "Walk");
    EXPECT_EQ(pedometer->currentScore(), 0);
}

// LeftDown takes the hero from (2, 2) to (1, 3) and scores 1. The step right brings him back to
// column 2, and the column check proves that it happened although the score did not change.
TEST_F(EndlessSteps, OnlyStepsWithADownwardPartCountAMetre) {
    rig.control->ControlDiagonalDirection(Dir::Down, Dir::Left, Dir::LeftDown);
    EXPECT_EQ(pedometer->currentScore(), 1);
    rig.rt.RunSeconds(0.4);
    rig.control->ControlOneDirection(Dir::Right);
    EXPECT_EQ(dw::Matrix::playerXIdx, 2);
    EXPECT_EQ(pedometer->currentScore(), 1);
}

TEST_F(EndlessSteps, TheCameraFollowsOnlyDownward) {
    engine::GameObject& rigObject = rig.rt.CreateObject("CameraRig");
    rigObject.transform().SetPosition({0, 0, -10});
    rigObject.AddComponent<dw::CamMover>().playerTr = rig.hero->ref();
    rig.control->ControlDiagonalDirection(Dir::Down, Dir::Right, Dir::RightDown);
    rig.rt.RunSeconds(0.4);
    // The hero went one cell right and one down, but the camera takes over just the -1.68 on y.
    // Its x stays 0 and its depth stays -10.
    EXPECT_EQ(rigObject.transform().position(), engine::Vec3(0, -1.68f, -10));
    EXPECT_FLOAT_EQ(rig.hero->transform().position().x, 1.68f);
}

}  // namespace
