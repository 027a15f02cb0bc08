#pragma once

#include "game/world/Unit.h"

namespace dw {

// Footprint kind: 1 by 2 cells.
class Set final : public Unit {
public:
    Set() : Unit(1, 2) {}
};

}  // namespace dw
