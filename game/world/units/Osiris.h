#pragma once

#include "game/world/Unit.h"

namespace dw {

// Footprint kind: 1 by 2 cells.
class Osiris final : public Unit {
public:
    Osiris() : Unit(1, 2) {}
};

}  // namespace dw
