#pragma once

#include "game/world/Unit.h"

namespace dw {

// Footprint kind: 1 by 1 cells.
class RewardBox final : public Unit {
public:
    RewardBox() : Unit(1, 1) {}
};

}  // namespace dw
