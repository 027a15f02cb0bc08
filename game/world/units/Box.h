#pragma once

#include "game/world/Unit.h"

namespace dw {

// Footprint kind: 1 by 1 cells.
class Box final : public Unit {
public:
    Box() : Unit(1, 1) {}
};

}  // namespace dw
