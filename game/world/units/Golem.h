#pragma once

#include "game/world/Unit.h"

namespace dw {

// Footprint kind: 3 by 2 cells.
class Golem final : public Unit {
public:
    Golem() : Unit(3, 2) {}
};

}  // namespace dw
