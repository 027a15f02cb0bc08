#pragma once

#include "game/world/Unit.h"

namespace dw {

// Footprint kind: 1 by 1 cells.
class Water final : public Unit {
public:
    Water() : Unit(1, 1) {}
};

}  // namespace dw
