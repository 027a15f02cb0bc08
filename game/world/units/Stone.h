#pragma once

#include "game/world/Unit.h"

namespace dw {

// Footprint kind: 1 by 1 cells.
class Stone final : public Unit {
public:
    Stone() : Unit(1, 1) {}
};

}  // namespace dw
