#pragma once

#include "game/world/Unit.h"

namespace dw {

// Footprint kind: 1 by 1 cells.
class Trap final : public Unit {
public:
    Trap() : Unit(1, 1) {}
};

}  // namespace dw
