#pragma once

#include <vector>

#include "tools/mapgen/MapPlan.h"

namespace dw::mapgen {

// The authored plans of the six built-in maps, in stage order.
class MapPlans {
public:
    MapPlans() = delete;
    static std::vector<MapPlan> All();
};

}  // namespace dw::mapgen
