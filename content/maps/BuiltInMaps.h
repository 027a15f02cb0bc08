#pragma once

#include <memory>
#include <vector>

#include "game/world/MapData.h"

namespace dw {

// The six built-in staged maps, Map0 (the tutorial) to Map5, in stage order.
class BuiltInMaps {
public:
    BuiltInMaps() = delete;
    static std::vector<std::unique_ptr<MapData>> Make();
};

}  // namespace dw
