#pragma once

#include <span>
#include <string_view>

#include "game/world/GameTag.h"
#include "game/world/Position.h"

namespace dw {

// Where the stationary monsters strike from: for each kind, the cells
// (relative to the unit's anchor, its top-left cell) on which the hero
// starts an attack, the attack state played and how the monster turns.
// The staged kinds and their endless twins read the same tables, so a
// change of reach lands in both modes at once.
class GuardTriggerTable {
public:
    GuardTriggerTable() = delete;

    // How a match turns the monster: Normal is the drawn way (scale x 1),
    // Mirrored the other (scale x -1), Unchanged keeps the last turn.
    enum class Facing { Unchanged, Normal, Mirrored };

    struct Cell {
        int dx;  // columns right of the anchor
        int dy;  // rows below the anchor (rows grow downward)
        std::string_view state;
        Facing facing;
    };

    // The cells in test order (the first match wins); empty for kinds that
    // do not strike from trigger cells. Cells that one test covers in
    // either place (the coffin's and Osiris's pairs) are listed one after
    // the other with the same state and turn.
    static std::span<const Cell> Of(GameTag::UnitType kind);
    // The eight neighbours of the endless mode's one-cell monsters.
    static std::span<const Cell> EightNeighbours();

    // The first cell of the table on which the hero stands, or nullptr.
    static const Cell* Match(std::span<const Cell> cells, Position anchor, Position hero);
};

}  // namespace dw
