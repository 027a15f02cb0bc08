#pragma once

#include "game/world/Unit.h"

namespace dw {

// Footprint kind: 1 by 1 cells.
class ArrowShooter final : public Unit {
public:
    ArrowShooter() : Unit(1, 1) {}
};

}  // namespace dw
