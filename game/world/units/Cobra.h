#pragma once

#include "game/world/Unit.h"

namespace dw {

// Footprint kind: 3 by 2 cells.
class Cobra final : public Unit {
public:
    Cobra() : Unit(3, 2) {}
};

}  // namespace dw
