#pragma once

#include "game/world/Unit.h"

namespace dw {

// Footprint kind: 1 by 1 cells.
class Empty final : public Unit {
public:
    Empty() : Unit(1, 1) {}
};

}  // namespace dw
