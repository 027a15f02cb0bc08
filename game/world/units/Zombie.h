#pragma once

#include "game/world/Unit.h"

namespace dw {

// Footprint kind: 1 by 1 cells.
class Zombie final : public Unit {
public:
    Zombie() : Unit(1, 1) {}
};

}  // namespace dw
