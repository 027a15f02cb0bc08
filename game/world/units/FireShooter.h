#pragma once

#include "game/world/Unit.h"

namespace dw {

// Footprint kind: 1 by 1 cells.
class FireShooter final : public Unit {
public:
    FireShooter() : Unit(1, 1) {}
};

}  // namespace dw
