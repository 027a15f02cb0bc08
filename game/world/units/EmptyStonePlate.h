#pragma once

#include "game/world/Unit.h"

namespace dw {

// Footprint kind: 2 by 1 cells.
class EmptyStonePlate final : public Unit {
public:
    EmptyStonePlate() : Unit(2, 1) {}
};

}  // namespace dw
