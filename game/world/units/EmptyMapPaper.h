#pragma once

#include "game/world/Unit.h"

namespace dw {

// Footprint kind: 1 by 1 cells.
class EmptyMapPaper final : public Unit {
public:
    EmptyMapPaper() : Unit(1, 1) {}
};

}  // namespace dw
