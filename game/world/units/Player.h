#pragma once

#include "game/world/Unit.h"

namespace dw {

// Footprint kind: 1 by 1 cells.
class Player final : public Unit {
public:
    Player() : Unit(1, 1) {}
};

}  // namespace dw
