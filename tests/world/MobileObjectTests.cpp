// The walking monsters' chase on a staged map built by the game's own
// builders, driven by the engine clock: the first steps and their saving,
// the window's reach, the cells the chase treats as walls, facing, and the
// strike through the attack state's events.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "content/WalkerClips.h"
#include "engine/Animator.h"
#include "engine/Component.h"
#include "engine/Image.h"
#include "engine/Transform.h"
#include "game/world/MobileObject.h"
#include "tests/world/WalkerArena.h"

namespace {

using dw::GameTag;
using dw::Matrix;
using dw::MobileObject;
using dw::Position;
using dw::testing::WalkerArena;
using Kind = GameTag::UnitType;

constexpr int kEmpty = static_cast<int>(Kind::Empty);
constexpr int kSoilEmpty = static_cast<int>(Kind::SoilEmpty);

// Where the walker under test stands: inside the start window, clear of
// the entry row.
const Position kAt{8, 5};

Position Plus(Position p, int dx, int dy) {
    return {p.xIdx + dx, p.yIdx + dy};
}

// The staged layout: the entry column at x 0, row r at y -1.68 r; the
// mummy stands 0.22 below its cell's centre.
float CellX(int column) {
    return static_cast<float>(column - WalkerArena::kEntryColumn) * Matrix::oneUnitSize;
}
float CellY(int row) {
    return -static_cast<float>(row) * Matrix::oneUnitSize;
}
constexpr float kMummyLift = -0.22f;

float BlowTime(Kind kind, const std::string& state) {
    const engine::AnimatorController c = dw::WalkerAnimatorController(kind);
    for (const engine::AnimatorState& s : c.states) {
        if (s.name == state) {
            for (const engine::AnimationEvent& e : s.events) {
                if (e.method == "Attack") {
                    return e.time;
                }
            }
        }
    }
    return -1;
}

// --- The first step ---------------------------------------------------------

struct FirstStep {
    const char* name;
    int heroDx;
    int heroDy;
    int stepDx;
    int stepDy;
};

void PrintTo(const FirstStep& c, std::ostream* os) {
    *os << c.name;
}

class ChaseFirstStep : public testing::TestWithParam<FirstStep> {};

TEST_P(ChaseFirstStep, TakesOneCellRewritesTheGridAndSavesBothCells) {
    const FirstStep& c = GetParam();
    WalkerArena arena({{kAt.xIdx, kAt.yIdx, WalkerArena::Code(Kind::Mummy)}});
    MobileObject* walker = WalkerArena::WalkerAt(kAt);
    ASSERT_NE(walker, nullptr);
    const float startY = walker->transform().position().y;
    WalkerArena::PutHero(Plus(kAt, c.heroDx, c.heroDy));

    arena.Run(0.1);
    const Position to = Plus(kAt, c.stepDx, c.stepDy);
    EXPECT_EQ(WalkerArena::WalkerAt(to), walker);
    EXPECT_EQ(walker->posList().front(), to);
    EXPECT_EQ(WalkerArena::CodeAt(to), static_cast<int>(Kind::Mummy));
    EXPECT_EQ(WalkerArena::CodeAt(kAt), kEmpty);
    EXPECT_EQ(dw::testing::StagedWorld::At(kAt.xIdx, kAt.yIdx), nullptr);
    EXPECT_EQ(WalkerArena::Saved(kAt), kEmpty);
    EXPECT_EQ(WalkerArena::Saved(to), static_cast<int>(Kind::Mummy));
    EXPECT_TRUE(walker->isMoving);
    // The grid changed at once; the body is still on its way (1 s a step).
    EXPECT_NEAR(walker->transform().position().y, startY, 1.68f / 2);

    // Once the step is over the next one is planned; stop the hero being
    // reached by going out of sight, and see the body on its new cell.
    arena.Run(0.85);
    WalkerArena::PutHero({15, 15});
    arena.Run(0.2);
    EXPECT_FALSE(walker->isMoving);
    const engine::Vec3 p = walker->transform().position();
    EXPECT_NEAR(p.x, CellX(to.xIdx), 1e-4f);
    EXPECT_NEAR(p.y, CellY(to.yIdx) + kMummyLift, 1e-4f);
}

// The tie rules of the search decide between equally short paths: right,
// left, up and up for the four diagonal headings.
INSTANTIATE_TEST_SUITE_P(
    Headings, ChaseFirstStep,
    testing::Values(FirstStep{"RightBelow", 2, 2, 1, 0}, FirstStep{"LeftBelow", -2, 2, -1, 0},
                    FirstStep{"RightAbove", 2, -2, 0, -1}, FirstStep{"LeftAbove", -2, -2, 0, -1},
                    FirstStep{"Below", 0, 3, 0, 1}, FirstStep{"Left", -3, 0, -1, 0},
                    // Diagonally next to it: a step first.
                    FirstStep{"Diagonal", 1, 1, 1, 0}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// --- How far a walker sees ----------------------------------------------------

struct Sight {
    Kind kind;
    int heroDx;
    int heroDy;
    bool chases;
};

void PrintTo(const Sight& c, std::ostream* os) {
    *os << GameTag::Name(c.kind) << " hero at " << c.heroDx << "," << c.heroDy;
}

class ChaseWindow : public testing::TestWithParam<Sight> {};

TEST_P(ChaseWindow, OnlyAHeroInsideTheSquareIsChased) {
    const Sight& c = GetParam();
    WalkerArena arena({{kAt.xIdx, kAt.yIdx, WalkerArena::Code(c.kind)}});
    MobileObject* walker = WalkerArena::WalkerAt(kAt);
    ASSERT_NE(walker, nullptr);
    WalkerArena::PutHero(Plus(kAt, c.heroDx, c.heroDy));
    arena.Run(0.1);
    EXPECT_EQ(WalkerArena::WalkerAt(kAt) == nullptr, c.chases);
    if (!c.chases) {
        EXPECT_EQ(walker->animator->currentStateName(), "Idle");
        EXPECT_FALSE(walker->isMoving);
    }
}

// The skeleton sees 3 cells each way, the others 6; the window's corners
// are inside.
INSTANTIATE_TEST_SUITE_P(
    Reach, ChaseWindow,
    testing::Values(Sight{Kind::Skeleton, 3, 3, true}, Sight{Kind::Skeleton, -3, -3, true},
                    Sight{Kind::Skeleton, 4, 0, false}, Sight{Kind::Skeleton, 0, 4, false},
                    Sight{Kind::Mummy, 6, 6, true}, Sight{Kind::Mummy, -6, 4, true},
                    Sight{Kind::Mummy, 7, 0, false}, Sight{Kind::Zombie, -7, 1, false},
                    Sight{Kind::Zombie, 6, -5, true}, Sight{Kind::Skull, 0, 7, false},
                    Sight{Kind::Skull, -6, 6, true}));

TEST(ChaseWindow, AHeroWalledInIsNotReachedAndTheWalkerWaitsIdle) {
    // Soil on the hero's four sides; a diagonal gap is no way.
    const Position hero = Plus(kAt, 3, 0);
    std::vector<dw::testing::TestMap::Cell> cells{{kAt.xIdx, kAt.yIdx, 101}};
    for (const Position side :
         {Plus(hero, -1, 0), Plus(hero, 1, 0), Plus(hero, 0, -1), Plus(hero, 0, 1)}) {
        cells.push_back({side.xIdx, side.yIdx, dw::testing::kSoilCode});
    }
    WalkerArena arena(cells);
    MobileObject* walker = WalkerArena::WalkerAt(kAt);
    ASSERT_NE(walker, nullptr);
    WalkerArena::PutHero(hero);
    arena.Run(0.5);
    EXPECT_EQ(WalkerArena::WalkerAt(kAt), walker);
    EXPECT_TRUE(walker->path.empty());
    EXPECT_EQ(walker->animator->currentStateName(), "Idle");

    // Dug open, the way is taken at the next physics step.
    Matrix::unitStateList[hero.yIdx][hero.xIdx - 1] = kSoilEmpty;
    arena.Run(0.05);
    EXPECT_EQ(WalkerArena::WalkerAt(kAt), nullptr);
}

// --- The cells the chase may walk --------------------------------------------

TEST(ChaseWalls, MarkersOtherUnitsAndBlocksAreWallsWhileDugGroundIsOpen) {
    constexpr int kEmptyMapPaperCode = 206;
    constexpr int kStoneCode = 303;
    WalkerArena arena({{kAt.xIdx, kAt.yIdx, 101},
                       {kAt.xIdx + 1, kAt.yIdx, dw::testing::kSoilCode},
                       {kAt.xIdx - 1, kAt.yIdx, kEmptyMapPaperCode},
                       {kAt.xIdx, kAt.yIdx - 1, 103},
                       {kAt.xIdx, kAt.yIdx + 1, kStoneCode}});
    MobileObject* walker = WalkerArena::WalkerAt(kAt);
    ASSERT_NE(walker, nullptr);
    // The hero dug the soil and walked over the taken paper: both cells are
    // SoilEmpty now and keep their objects.
    Matrix::unitStateList[kAt.yIdx][kAt.xIdx + 1] = kSoilEmpty;
    Matrix::unitStateList[kAt.yIdx][kAt.xIdx - 1] = kSoilEmpty;
    WalkerArena::PutHero(Plus(kAt, 3, 3));
    walker->MakeSearchMap();

    const int h = walker->halfSearchLength;
    struct Cell {
        const char* what;
        int dx;
        int dy;
        bool free;
    };
    const Cell cells[] = {
        {"itself", 0, 0, false},      {"dug soil", 1, 0, true},       {"taken paper", -1, 0, false},
        {"a skeleton", 0, -1, false}, {"a stone", 0, 1, false},       {"open floor", 2, 2, true},
        {"the hero", 3, 3, true},     {"off the map", -h, -h, false},
    };
    for (const Cell& c : cells) {
        EXPECT_EQ(walker->SearchMapAt(h + c.dy, h + c.dx), c.free) << c.what;
    }
}

TEST(ChaseWalls, TheEntryCellIsAWallUnlessTheHeroStandsOnIt) {
    const Position at{WalkerArena::kEntryColumn, 3};
    WalkerArena arena({{at.xIdx, at.yIdx, 101}});
    MobileObject* walker = WalkerArena::WalkerAt(at);
    ASSERT_NE(walker, nullptr);
    const int h = walker->halfSearchLength;
    const int entryRow = h - at.yIdx;

    WalkerArena::PutHero({at.xIdx + 4, 6});
    walker->MakeSearchMap();
    EXPECT_FALSE(walker->SearchMapAt(entryRow, h));
    EXPECT_TRUE(walker->SearchMapAt(entryRow, h + 1));

    // On it, he is chased: two steps up, then the strike from below.
    WalkerArena::PutHero({at.xIdx, 0});
    walker->MakeSearchMap();
    EXPECT_TRUE(walker->SearchMapAt(entryRow, h));
    arena.Run(2.2);
    EXPECT_EQ(walker->posList().front(), (Position{at.xIdx, 1}));
    EXPECT_EQ(walker->animator->currentStateName(), "AttackTop");
}

TEST(ChaseWalls, TwoWalkersSideBySideNeverShareACell) {
    WalkerArena arena({{kAt.xIdx, kAt.yIdx, 101}, {kAt.xIdx + 1, kAt.yIdx, 101}});
    MobileObject* left = WalkerArena::WalkerAt(kAt);
    MobileObject* right = WalkerArena::WalkerAt(Plus(kAt, 1, 0));
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right, nullptr);
    WalkerArena::PutHero(Plus(kAt, 4, 0));
    for (int i = 0; i < 30; ++i) {
        arena.Run(0.1);
        EXPECT_NE(left->posList().front(), right->posList().front());
        EXPECT_EQ(WalkerArena::WalkerAt(left->posList().front()), left);
        EXPECT_EQ(WalkerArena::WalkerAt(right->posList().front()), right);
    }
}

// --- Saving ----------------------------------------------------------------

TEST(ChaseSaving, ThreeStepsThenDeathLeaveThreeEmptyKeysAndOneDugKey) {
    WalkerArena arena({{kAt.xIdx, kAt.yIdx, 101}});
    MobileObject* walker = WalkerArena::WalkerAt(kAt);
    ASSERT_NE(walker, nullptr);
    WalkerArena::PutHero(Plus(kAt, 0, 4));
    arena.Run(3.1);
    const Position last = Plus(kAt, 0, 3);
    ASSERT_EQ(walker->posList().front(), last);
    EXPECT_EQ(WalkerArena::Saved(last), static_cast<int>(Kind::Mummy));

    EXPECT_TRUE(walker->Hit(walker->fullHp, false, false, false));
    for (int dy = 0; dy < 3; ++dy) {
        EXPECT_EQ(WalkerArena::Saved(Plus(kAt, 0, dy)), kEmpty) << dy;
    }
    EXPECT_EQ(WalkerArena::Saved(last), kSoilEmpty);
    EXPECT_EQ(WalkerArena::CodeAt(last), kSoilEmpty);
}

// Kills its target in the physics step, before the routines resume, as the
// hero's blow and the pet's bullets do.
class PhysicsStepKill : public engine::Component {
public:
    MobileObject* target = nullptr;
    void FixedUpdate() override {
        if (target != nullptr) {
            target->Hit(target->fullHp, false, false, false);
            target = nullptr;
        }
    }
};

TEST(ChaseSaving, AWalkerKilledAtRestTakesNoStepBeforeItsObjectGoes) {
    // At rest with a way to the hero: its next physics step would step.
    WalkerArena arena({{kAt.xIdx, kAt.yIdx, 101}});
    MobileObject* walker = WalkerArena::WalkerAt(kAt);
    ASSERT_NE(walker, nullptr);
    WalkerArena::PutHero(Plus(kAt, 0, 3));
    arena.rt().BeginBuild();
    arena.rt().CreateObject("Killer").AddComponent<PhysicsStepKill>().target = walker;
    arena.rt().EndBuild();
    arena.Run(0.1);
    EXPECT_EQ(WalkerArena::CodeAt(kAt), kSoilEmpty);
    EXPECT_EQ(WalkerArena::Saved(kAt), kSoilEmpty);
    for (int row = 0; row < WalkerArena::kSide; ++row) {
        for (int column = 0; column < WalkerArena::kSide; ++column) {
            const Position cell{column, row};
            EXPECT_NE(WalkerArena::CodeAt(cell), static_cast<int>(Kind::Mummy))
                << column << "," << row;
            EXPECT_NE(WalkerArena::Saved(cell), static_cast<int>(Kind::Mummy))
                << column << "," << row;
        }
    }
}

TEST(ChaseSaving, MoveMatrixEmptiesTheCellLeftAndSavesBothCells) {
    WalkerArena arena({{kAt.xIdx, kAt.yIdx, 104}});
    MobileObject* walker = WalkerArena::WalkerAt(kAt);
    ASSERT_NE(walker, nullptr);
    engine::GameObject* object = &walker->gameObject();
    walker->MoveMatrix(Kind::Zombie, GameTag::Direction::RightDown, kAt.xIdx, kAt.yIdx);
    const Position to = Plus(kAt, 1, 1);
    EXPECT_EQ(WalkerArena::CodeAt(kAt), kEmpty);
    EXPECT_EQ(WalkerArena::CodeAt(to), static_cast<int>(Kind::Zombie));
    EXPECT_EQ(dw::testing::StagedWorld::At(to.xIdx, to.yIdx), object);
    EXPECT_EQ(dw::testing::StagedWorld::At(kAt.xIdx, kAt.yIdx), nullptr);
    EXPECT_EQ(WalkerArena::Saved(kAt), kEmpty);
    EXPECT_EQ(WalkerArena::Saved(to), static_cast<int>(Kind::Zombie));
}

// --- Facing and the strike -------------------------------------------------

struct Strike {
    const char* name;
    int heroDx;
    int heroDy;
    float scaleBefore;
    const char* state;
    float scaleAfter;
};

void PrintTo(const Strike& c, std::ostream* os) {
    *os << c.name;
}

class ChaseStrike : public testing::TestWithParam<Strike> {};

TEST_P(ChaseStrike, FacesSidewaysStrikesAndKeepsItsFacingUpAndDown) {
    const Strike& c = GetParam();
    WalkerArena arena({{kAt.xIdx, kAt.yIdx, 101}});
    MobileObject* walker = WalkerArena::WalkerAt(kAt);
    ASSERT_NE(walker, nullptr);
    walker->transform().SetLocalScale({c.scaleBefore, 1, 1});
    WalkerArena::PutHero(Plus(kAt, c.heroDx, c.heroDy));
    arena.Run(0.1);
    EXPECT_EQ(walker->animator->currentStateName(), c.state);
    EXPECT_TRUE(walker->isAttacking);
    EXPECT_FLOAT_EQ(walker->transform().localScale().x, c.scaleAfter);
    EXPECT_EQ(walker->posList().front(), kAt);
}

INSTANTIATE_TEST_SUITE_P(Sides, ChaseStrike,
                         testing::Values(Strike{"Right", 1, 0, 1, "Attack", -1},
                                         Strike{"Left", -1, 0, -1, "Attack", 1},
                                         Strike{"BelowFacingRight", 0, 1, -1, "AttackBottom", -1},
                                         Strike{"AboveFacingLeft", 0, -1, 1, "AttackTop", 1}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST(ChaseFacing, AStepRightTurnsTheWalkerAndAStepDownKeepsIt) {
    WalkerArena arena({{kAt.xIdx, kAt.yIdx, 101}});
    MobileObject* walker = WalkerArena::WalkerAt(kAt);
    ASSERT_NE(walker, nullptr);
    // Right, then down, by the tie rules.
    WalkerArena::PutHero(Plus(kAt, 2, 2));
    arena.Run(0.1);
    EXPECT_EQ(walker->posList().front(), Plus(kAt, 1, 0));
    EXPECT_FLOAT_EQ(walker->transform().localScale().x, -1);
    arena.Run(1.0);
    EXPECT_EQ(walker->posList().front(), Plus(kAt, 1, 1));
    EXPECT_FLOAT_EQ(walker->transform().localScale().x, -1);
}

TEST(ChaseStrike, TheBlowLandsAtTheEventEvenAfterTheHeroSteppedAway) {
    WalkerArena arena({{kAt.xIdx, kAt.yIdx, 101}});
    MobileObject* walker = WalkerArena::WalkerAt(kAt);
    ASSERT_NE(walker, nullptr);
    const float full = arena.health().currentHp;
    WalkerArena::PutHero(Plus(kAt, 1, 0));
    const float blow = BlowTime(Kind::Mummy, "Attack");
    // The chase decides at the second physics step; the state starts with
    // the next frame.
    arena.Run(0.1);
    ASSERT_EQ(walker->animator->currentStateName(), "Attack");
    WalkerArena::PutHero(Plus(kAt, 4, 0));
    arena.Run(blow - 0.2);
    EXPECT_EQ(arena.Blows(), 0);
    EXPECT_FLOAT_EQ(arena.health().currentHp, full);
    arena.Run(0.2);
    EXPECT_EQ(arena.Blows(), 1);
    EXPECT_FLOAT_EQ(arena.health().currentHp, full - walker->damage);
}

// Kills its target in the frame whose animation step reaches the target's
// blow, before the animators run, as the hero's own blow may.
class KillAsTheBlowFalls : public engine::Component {
public:
    MobileObject* target = nullptr;
    float blowAt = 0;
    void Update() override {
        if (target != nullptr && target->animator->IsInState("AttackBottom") &&
            target->animator->stateTime() + WalkerArena::kFrame >= blowAt) {
            target->Hit(target->fullHp, false, false, false);
            target = nullptr;
        }
    }
};

TEST(ChaseStrike, AWalkerKilledInTheFrameOfItsBlowDealsNone) {
    WalkerArena arena({{kAt.xIdx, kAt.yIdx, 101}});
    MobileObject* walker = WalkerArena::WalkerAt(kAt);
    ASSERT_NE(walker, nullptr);
    const float full = arena.health().currentHp;
    WalkerArena::PutHero(Plus(kAt, 0, 1));
    arena.rt().BeginBuild();
    auto& killer = arena.rt().CreateObject("Killer").AddComponent<KillAsTheBlowFalls>();
    killer.target = walker;
    killer.blowAt = BlowTime(Kind::Mummy, "AttackBottom");
    arena.rt().EndBuild();
    arena.Run(1.5);
    ASSERT_EQ(killer.target, nullptr) << "the walker was not struck down";
    EXPECT_EQ(arena.Blows(), 0);
    EXPECT_FLOAT_EQ(arena.health().currentHp, full);
}

TEST(ChaseStrike, FinishAttackingLetsAWalkerStrikeAgain) {
    WalkerArena arena({{kAt.xIdx, kAt.yIdx, 101}});
    MobileObject* walker = WalkerArena::WalkerAt(kAt);
    ASSERT_NE(walker, nullptr);
    WalkerArena::PutHero(Plus(kAt, 0, 1));
    arena.Run(0.1);
    ASSERT_TRUE(walker->isAttacking);
    const engine::AnimatorController c = dw::WalkerAnimatorController(Kind::Mummy);
    const float length = c.states[static_cast<std::size_t>(c.FindState("AttackBottom"))].length;
    // Two whole strikes and the start of a third.
    arena.Run(2 * length + 0.1);
    EXPECT_EQ(arena.Blows(), 2);
    EXPECT_TRUE(walker->isAttacking);
    EXPECT_EQ(walker->animator->currentStateName(), "AttackBottom");
}

// --- Blows the hero's health turns away --------------------------------------

struct Shield {
    const char* name;
    bool invincible;
    float evasion;
    bool hurts;
};

void PrintTo(const Shield& c, std::ostream* os) {
    *os << c.name;
}

class BlowOnTheHero : public testing::TestWithParam<Shield> {};

TEST_P(BlowOnTheHero, FlashesAndSoundsWhetherOrNotItHurts) {
    const Shield& c = GetParam();
    WalkerArena arena({{kAt.xIdx, kAt.yIdx, 101}});
    MobileObject* walker = WalkerArena::WalkerAt(kAt);
    ASSERT_NE(walker, nullptr);
    if (c.invincible) {
        arena.matchless->DoBeingMathless(10);
    }
    arena.health().evasiveRatio = c.evasion;
    const float full = arena.health().currentHp;
    WalkerArena::PutHero(Plus(kAt, -1, 0));
    arena.Run(0.1 + BlowTime(Kind::Mummy, "Attack"));
    EXPECT_EQ(arena.Blows(), 1);
    EXPECT_FLOAT_EQ(arena.health().currentHp, c.hurts ? full - walker->damage : full);
    const engine::Image& overlay = *arena.warning->sr;
    EXPECT_GT(overlay.color().a, 0) << "the warning flash";
}

INSTANTIATE_TEST_SUITE_P(Shields, BlowOnTheHero,
                         testing::Values(Shield{"Unshielded", false, -1, true},
                                         Shield{"Invincible", true, -1, false},
                                         Shield{"Evaded", false, 100, false}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// --- A step begun before the last one ended ------------------------------

TEST(ChaseStep, AHeroWhoLeavesAndComesBackMidStepLeavesTheWalkerOnItsCells) {
    WalkerArena arena({{kAt.xIdx, kAt.yIdx, 101}});
    MobileObject* walker = WalkerArena::WalkerAt(kAt);
    ASSERT_NE(walker, nullptr);
    WalkerArena::PutHero(Plus(kAt, 0, 3));
    arena.Run(0.3);
    ASSERT_EQ(walker->posList().front(), Plus(kAt, 0, 1));
    // Out of sight for a moment: the step under way is forgotten at once.
    WalkerArena::PutHero({15, 15});
    arena.Run(0.05);
    EXPECT_FALSE(walker->isMoving);
    EXPECT_EQ(walker->animator->currentStateName(), "Idle");
    WalkerArena::PutHero(Plus(kAt, 0, 3));
    arena.Run(0.05);
    ASSERT_EQ(walker->posList().front(), Plus(kAt, 0, 2));
    arena.Run(1.2);
    const engine::Vec3 p = walker->transform().position();
    EXPECT_NEAR(p.x, CellX(kAt.xIdx), 1e-4f);
    EXPECT_NEAR(p.y, CellY(kAt.yIdx + 2) + kMummyLift, 1e-4f);
}

}  // namespace
