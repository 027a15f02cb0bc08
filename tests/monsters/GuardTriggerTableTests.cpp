// Where the mimic, the middle bosses and the bosses strike from, read as a
// table: the hero's cell relative to the anchor (top-left) cell, the state
// the first matching cell plays and the turn it makes.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "game/monsters/GuardTriggerTable.h"

namespace {

using dw::GameTag;
using dw::GuardTriggerTable;
using dw::Position;
using Kind = GameTag::UnitType;
using F = GuardTriggerTable::Facing;

// One row of the expectation tables below: the hero stands at anchor plus (dx, dy), with dy
// growing downward, so -1 is the row above. The state and facing are what the first matching cell
// must carry.
struct Reach {
    Kind kind;
    int dx;
    int dy;
    std::string_view state;  // empty: no attack from there
    // Rows that leave this out still assert it: a match must then carry Unchanged. In rows with an
    // empty state it is not compared at all.
    F facing = F::Unchanged;
};

// Builds the suffix of each case name. gtest accepts only letters, digits and underscores there
// and rejects duplicates, so the same kind and offset may not appear twice within one suite.
std::string Describe(const testing::TestParamInfo<Reach>& caseInfo) {
    const Reach& r = caseInfo.param;
    // A minus sign is not allowed in a test name, so -1 becomes "m1"; an offset of (-1, 0) ends
    // the name in "_m1_0".
    auto offset = [](int d) { return d < 0 ? "m" + std::to_string(-d) : std::to_string(d); };
    return std::string(GameTag::Name(r.kind)) + "_" + offset(r.dx) + "_" + offset(r.dy);
}

// Adds no state of its own; it lets the suites for the different kinds share the single test body
// below.
class Reaches : public testing::TestWithParam<Reach> {};

TEST_P(Reaches, TheHerosCellPicksTheStateAndTheTurn) {
    const Reach& r = GetParam();
    // Far enough from zero that offsets of -1 stay on positive cells: (-1, 0) puts the hero at (6,
    // 9). The expected rows hold only differences, so the result must not depend on this position.
    const Position anchor{7, 9};
    const GuardTriggerTable::Cell* hit = GuardTriggerTable::Match(
        GuardTriggerTable::Of(r.kind), anchor, {anchor.xIdx + r.dx, anchor.yIdx + r.dy});
    if (r.state.empty()) {
        // The streamed part is evaluated only when the expectation fails, which is when hit is not
        // null, so reading its state here does not dereference a null pointer.
        EXPECT_EQ(hit, nullptr) << "struck at " << hit->state;
        return;
    }
    // Has to be an ASSERT: it leaves the test before the lines below dereference a null hit.
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->state, r.state);
    EXPECT_EQ(hit->facing, r.facing);
}

// A one-cell body reached from its four sides only. Above and below demand Normal here, not
// Unchanged, unlike the ring of eight neighbours tested further down. The misses cover two
// corners, its own cell and a cell two steps away.
INSTANTIATE_TEST_SUITE_P(Mimic, Reaches,
                         testing::Values(Reach{Kind::Mimic, 0, -1, "AttackTop", F::Normal},
                                         Reach{Kind::Mimic, 0, 1, "AttackBottom", F::Normal},
                                         Reach{Kind::Mimic, -1, 0, "AttackNext", F::Normal},
                                         Reach{Kind::Mimic, 1, 0, "AttackNext", F::Mirrored},
                                         Reach{Kind::Mimic, 1, 1, ""},
                                         Reach{Kind::Mimic, -1, -1, ""},
                                         Reach{Kind::Mimic, 0, 0, ""},
                                         Reach{Kind::Mimic, 2, 0, ""}),
                         Describe);

// The three wide middle bosses strike only over their top row: never at
// their sides, below them or over the corners.
INSTANTIATE_TEST_SUITE_P(
    WideMiddleBosses, Reaches,
    testing::Values(Reach{Kind::Cobra, 0, -1, "AttackLeftTop"},
                    Reach{Kind::Cobra, 1, -1, "AttackTop"},
                    Reach{Kind::Cobra, 2, -1, "AttackRightTop"}, Reach{Kind::Cobra, -1, -1, ""},
                    Reach{Kind::Cobra, 3, -1, ""}, Reach{Kind::Cobra, -1, 0, ""},
                    Reach{Kind::Cobra, 3, 1, ""}, Reach{Kind::Cobra, 1, 2, ""},
                    Reach{Kind::Golem, 1, -1, "AttackTop"},
                    Reach{Kind::Golem, 2, -1, "AttackRightTop"}, Reach{Kind::Golem, 3, 0, ""},
                    Reach{Kind::Scorpion, 0, -1, "AttackLeftTop"}, Reach{Kind::Scorpion, 0, 2, ""}),
    Describe);

// The body is two cells wide and one high, so the right side is at dx 2 and the row below at dy 1.
// Both cells of the top row give the same state, and so do both below. No row names a facing, so
// each strike must leave it Unchanged.
INSTANTIATE_TEST_SUITE_P(Coffin, Reaches,
                         testing::Values(Reach{Kind::Coffin, 0, -1, "AttackTop"},
                                         Reach{Kind::Coffin, 1, -1, "AttackTop"},
                                         Reach{Kind::Coffin, 0, 1, "AttackBottom"},
                                         Reach{Kind::Coffin, 1, 1, "AttackBottom"},
                                         Reach{Kind::Coffin, -1, 0, "AttackLeft"},
                                         Reach{Kind::Coffin, 2, 0, "AttackRight"},
                                         Reach{Kind::Coffin, -1, -1, ""},
                                         Reach{Kind::Coffin, 2, 1, ""}),
                         Describe);

// Bosses strike sideways only, turning toward the hero, save Sekhmet, who
// strikes to its right and never turns.
INSTANTIATE_TEST_SUITE_P(
    Bosses, Reaches,
    testing::Values(
        Reach{Kind::Anubis, 1, 0, "AttackRightTop", F::Normal},
        Reach{Kind::Anubis, 1, 1, "AttackRightBottom", F::Normal},
        Reach{Kind::Anubis, -1, 0, "AttackRightTop", F::Mirrored},
        Reach{Kind::Anubis, -1, 1, "AttackRightBottom", F::Mirrored},
        Reach{Kind::Anubis, 0, -1, ""}, Reach{Kind::Anubis, 0, 2, ""},
        Reach{Kind::Osiris, -1, 0, "Attack", F::Normal},
        Reach{Kind::Osiris, -1, 1, "Attack", F::Normal},
        Reach{Kind::Osiris, 1, 0, "Attack", F::Mirrored},
        Reach{Kind::Osiris, 1, 1, "Attack", F::Mirrored}, Reach{Kind::Osiris, -1, 2, ""},
        Reach{Kind::Osiris, 0, -1, ""}, Reach{Kind::Set, -1, 0, "AttackLeftTop", F::Normal},
        Reach{Kind::Set, -1, 1, "AttackLeftBottom", F::Normal},
        Reach{Kind::Set, 1, 0, "AttackLeftTop", F::Mirrored},
        Reach{Kind::Set, 1, 1, "AttackLeftBottom", F::Mirrored}, Reach{Kind::Set, 0, 2, ""},
        Reach{Kind::Sekhmet, 1, 0, "AttackTop"}, Reach{Kind::Sekhmet, 1, 1, "AttackDown"},
        Reach{Kind::Sekhmet, -1, 0, ""}, Reach{Kind::Sekhmet, -1, 1, ""},
        Reach{Kind::Sekhmet, 0, -1, ""}, Reach{Kind::Sekhmet, 0, 2, ""},
        Reach{Kind::La, -1, 0, "AttackLeftTop", F::Normal},
        Reach{Kind::La, -1, 1, "AttackLeft", F::Normal},
        Reach{Kind::La, -1, 2, "AttackLeftBottom", F::Normal},
        Reach{Kind::La, 2, 0, "AttackLeftTop", F::Mirrored},
        Reach{Kind::La, 2, 1, "AttackLeft", F::Mirrored},
        Reach{Kind::La, 2, 2, "AttackLeftBottom", F::Mirrored}, Reach{Kind::La, 0, -1, ""},
        Reach{Kind::La, 1, 3, ""}, Reach{Kind::La, -1, 3, ""}, Reach{Kind::La, 1, 0, ""}),
    Describe);

// A kind with no cells yields an empty table rather than an error, and matching against that table
// gives null.
TEST(GuardTriggerTable, KindsWithoutTriggerCellsHaveAnEmptyTable) {
    EXPECT_TRUE(GuardTriggerTable::Of(Kind::Mummy).empty());
    EXPECT_TRUE(GuardTriggerTable::Of(Kind::Trap).empty());
    // The hero is directly above the anchor, offset (0, -1), where the mimic does strike, so the
    // miss comes from the empty table and not from the distance.
    EXPECT_EQ(GuardTriggerTable::Match(GuardTriggerTable::Of(Kind::Mummy), {3, 3}, {3, 2}),
              nullptr);
}

// The endless one-cell monsters strike at all eight neighbours; straight
// up or down they keep their last turn.
TEST(GuardTriggerTable, EightNeighboursCoverTheRingAndNothingElse) {
    struct Ring {
        int dx, dy;
        std::string_view state;
        F facing;
    };
    // The row picks the state and the column picks the turn: dy -1, 0 and 1 give AttackTop, Attack
    // and AttackBottom, while dx -1, 0 and 1 give Normal, Unchanged and Mirrored. So (1, -1) is
    // AttackTop, Mirrored.
    constexpr Ring kRing[] = {
        {0, -1, "AttackTop", F::Unchanged}, {0, 1, "AttackBottom", F::Unchanged},
        {1, 0, "Attack", F::Mirrored},      {-1, 0, "Attack", F::Normal},
        {-1, -1, "AttackTop", F::Normal},   {1, -1, "AttackTop", F::Mirrored},
        {-1, 1, "AttackBottom", F::Normal}, {1, 1, "AttackBottom", F::Mirrored},
    };
    const Position anchor{4, 4};
    for (const Ring& r : kRing) {
        const auto* hit = GuardTriggerTable::Match(GuardTriggerTable::EightNeighbours(), anchor,
                                                   {4 + r.dx, 4 + r.dy});
        // A miss here ends the whole test, not just this round of the loop, so the message names
        // the offset that failed.
        ASSERT_NE(hit, nullptr) << r.dx << "," << r.dy;
        EXPECT_EQ(hit->state, r.state) << r.dx << "," << r.dy;
        EXPECT_EQ(hit->facing, r.facing) << r.dx << "," << r.dy;
    }
    // Offsets (0, 0), (2, 0), (0, -2) and (-2, -2): the anchor's own cell, then samples two steps
    // out along a row, a column and a diagonal.
    for (const Position far : {Position{4, 4}, Position{6, 4}, Position{4, 2}, Position{2, 2}}) {
        EXPECT_EQ(GuardTriggerTable::Match(GuardTriggerTable::EightNeighbours(), anchor, far),
                  nullptr);
    }
}

}  // namespace
