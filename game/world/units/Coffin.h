#pragma once

#include "game/world/Unit.h"

namespace dw {

// Footprint kind: 2 by 1 cells.
class Coffin final : public Unit {
public:
    Coffin() : Unit(2, 1) {}
};

}  // namespace dw
