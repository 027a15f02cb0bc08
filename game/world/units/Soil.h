#pragma once

#include "game/world/Unit.h"

namespace dw {

// Footprint kind: 1 by 1 cells.
class Soil final : public Unit {
public:
    Soil() : Unit(1, 1) {}
};

}  // namespace dw
