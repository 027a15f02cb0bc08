#pragma once

#include "game/world/Unit.h"

namespace dw {

// Footprint kind: 2 by 1 cells.
class StonePlate final : public Unit {
public:
    StonePlate() : Unit(2, 1) {}
};

}  // namespace dw
