#pragma once

#include "game/world/Unit.h"

namespace dw {

// Footprint kind: 1 by 1 cells.
class Mimic final : public Unit {
public:
    Mimic() : Unit(1, 1) {}
};

}  // namespace dw
