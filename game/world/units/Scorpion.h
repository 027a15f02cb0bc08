#pragma once

#include "game/world/Unit.h"

namespace dw {

// Footprint kind: 3 by 2 cells.
class Scorpion final : public Unit {
public:
    Scorpion() : Unit(3, 2) {}
};

}  // namespace dw
