#pragma once

#include "game/world/Unit.h"

namespace dw {

// Footprint kind: 1 by 2 cells.
class Anubis final : public Unit {
public:
    Anubis() : Unit(1, 2) {}
};

}  // namespace dw
