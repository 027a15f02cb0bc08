#pragma once

#include "game/world/Unit.h"

namespace dw {

// Footprint kind: 1 by 2 cells.
class Column final : public Unit {
public:
    Column() : Unit(1, 2) {}
};

}  // namespace dw
