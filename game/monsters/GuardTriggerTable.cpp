/*
 * Holds the fixed trigger tables and looks them up. Of picks a kind's table, EightNeighbours gives
 * the one shared by one-cell monsters, and Match compares the hero's cell with the anchor plus
 * each offset. The spans and the returned cell point into constant arrays that live as long as the
 * program, so callers may keep them.
 */
#include "game/monsters/GuardTriggerTable.h"

namespace dw {
namespace {

using F = GuardTriggerTable::Facing;
using C = GuardTriggerTable::Cell;

// Rows grow downward, so dy -1 is the cell above. Both sides share "AttackNext", and the right
// side mirrors it.
constexpr C kMimic[] = {
    {0, -1, "AttackTop", F::Normal},
    {0, 1, "AttackBottom", F::Normal},
    {-1, 0, "AttackNext", F::Normal},
    {1, 0, "AttackNext", F::Mirrored},
};

// Cobra, scorpion and golem: only the three cells over the top row.
constexpr C kWideMiddleBoss[] = {
    {0, -1, "AttackLeftTop", F::Unchanged},
    {1, -1, "AttackTop", F::Unchanged},
    {2, -1, "AttackRightTop", F::Unchanged},
};

// The body fills columns 0 and 1, so its right neighbour is dx 2: with the anchor at (4, 5), a
// hero at (6, 5) starts "AttackRight". Diagonal cells are not listed.
constexpr C kCoffin[] = {
    {1, -1, "AttackTop", F::Unchanged},   {0, -1, "AttackTop", F::Unchanged},
    {1, 1, "AttackBottom", F::Unchanged}, {0, 1, "AttackBottom", F::Unchanged},
    {-1, 0, "AttackLeft", F::Unchanged},  {2, 0, "AttackRight", F::Unchanged},
};

// Drawn facing right, turned for the left side.
constexpr C kAnubis[] = {
    {1, 0, "AttackRightTop", F::Normal},
    {1, 1, "AttackRightBottom", F::Normal},
    {-1, 0, "AttackRightTop", F::Mirrored},
    {-1, 1, "AttackRightBottom", F::Mirrored},
};

// Drawn facing left, so the right side is the mirrored one, the reverse of Anubis.
constexpr C kOsiris[] = {
    {-1, 0, "Attack", F::Normal},
    {-1, 1, "Attack", F::Normal},
    {1, 0, "Attack", F::Mirrored},
    {1, 1, "Attack", F::Mirrored},
};

// The same cells as Osiris, but the upper and lower rows play different states.
constexpr C kSet[] = {
    {-1, 0, "AttackLeftTop", F::Normal},
    {-1, 1, "AttackLeftBottom", F::Normal},
    {1, 0, "AttackLeftTop", F::Mirrored},
    {1, 1, "AttackLeftBottom", F::Mirrored},
};

// Only ever to its right, and never turning.
constexpr C kSekhmet[] = {
    {1, 0, "AttackTop", F::Unchanged},
    {1, 1, "AttackDown", F::Unchanged},
};

// Columns -1 and 2 flank the body, and rows 0 to 2 choose a high, level or low strike. A mirrored
// "AttackLeftTop" therefore lands on the right.
constexpr C kLa[] = {
    {-1, 0, "AttackLeftTop", F::Normal},    {-1, 1, "AttackLeft", F::Normal},
    {-1, 2, "AttackLeftBottom", F::Normal}, {2, 0, "AttackLeftTop", F::Mirrored},
    {2, 1, "AttackLeft", F::Mirrored},      {2, 2, "AttackLeftBottom", F::Mirrored},
};

// Straight up or down keeps whatever turn the last side strike left.
constexpr C kEight[] = {
    {0, -1, "AttackTop", F::Unchanged}, {0, 1, "AttackBottom", F::Unchanged},
    {1, 0, "Attack", F::Mirrored},      {-1, 0, "Attack", F::Normal},
    {-1, -1, "AttackTop", F::Normal},   {1, -1, "AttackTop", F::Mirrored},
    {-1, 1, "AttackBottom", F::Normal}, {1, 1, "AttackBottom", F::Mirrored},
};

}  // namespace

std::span<const GuardTriggerTable::Cell> GuardTriggerTable::Of(GameTag::UnitType kind) {
    using K = GameTag::UnitType;
    switch (kind) {
        case K::Mimic:
            return kMimic;
        case K::Cobra:
        case K::Scorpion:
        case K::Golem:
            return kWideMiddleBoss;
        case K::Coffin:
            return kCoffin;
        case K::Anubis:
            return kAnubis;
        case K::Osiris:
            return kOsiris;
        case K::Set:
            return kSet;
        case K::Sekhmet:
            return kSekhmet;
        case K::La:
            return kLa;
        // Kinds without a table, such as Mummy, get an empty span, on which Match finds nothing.
        default:
            return {};
    }
}

std::span<const GuardTriggerTable::Cell> GuardTriggerTable::EightNeighbours() {
    return kEight;
}

// Exact cell equality, with no range or line of sight. Callers must test for nullptr before
// reading the state or facing.
const GuardTriggerTable::Cell* GuardTriggerTable::Match(std::span<const Cell> cells,
                                                        Position anchor, Position hero) {
    for (const Cell& cell : cells) {
        if (hero.xIdx == anchor.xIdx + cell.dx && hero.yIdx == anchor.yIdx + cell.dy) {
            return &cell;
        }
    }
    return nullptr;
}

}  // namespace dw
