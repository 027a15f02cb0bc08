#pragma once

#include "game/world/Unit.h"

namespace dw {

// Footprint kind: 1 by 2 cells.
class Sekhmet final : public Unit {
public:
    Sekhmet() : Unit(1, 2) {}
};

}  // namespace dw
