#pragma once

#include "game/world/Unit.h"

namespace dw {

// Footprint kind: 1 by 1 cells.
class Skeleton final : public Unit {
public:
    Skeleton() : Unit(1, 1) {}
};

}  // namespace dw
