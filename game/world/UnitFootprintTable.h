#pragma once

#include <array>

#include "game/world/GameTag.h"
#include "game/world/Unit.h"

namespace dw {

// The footprint of every kind that stands on the grid as an object, indexed
// by cell code 0 to 39. Kinds without a footprint of their own share one:
// EmptyWater the Water's, GoldBox the Box's, the shooters theirs by family
// and the ore veins the Soil's.
class UnitFootprintTable {
public:
    UnitFootprintTable() = delete;

    static constexpr int kCount = 40;
    static std::array<Unit, kCount> Make();
    // The footprint of one kind; 1 by 1 for codes without an object.
    static Unit Of(GameTag::UnitType kind);
};

}  // namespace dw
