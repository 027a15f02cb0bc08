#pragma once

#include "game/world/Unit.h"

namespace dw {

// Footprint kind: 2 by 3 cells.
class La final : public Unit {
public:
    La() : Unit(2, 3) {}
};

}  // namespace dw
