#pragma once

#include "game/world/Unit.h"

namespace dw {

// Footprint kind: 1 by 1 cells.
class Mummy final : public Unit {
public:
    Mummy() : Unit(1, 1) {}
};

}  // namespace dw
