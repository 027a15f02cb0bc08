#pragma once

#include "game/world/Unit.h"

namespace dw {

// Footprint kind: 1 by 1 cells.
class Skull final : public Unit {
public:
    Skull() : Unit(1, 1) {}
};

}  // namespace dw
