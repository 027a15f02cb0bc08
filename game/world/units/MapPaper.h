#pragma once

#include "game/world/Unit.h"

namespace dw {

// Footprint kind: 1 by 1 cells.
class MapPaper final : public Unit {
public:
    MapPaper() : Unit(1, 1) {}
};

}  // namespace dw
