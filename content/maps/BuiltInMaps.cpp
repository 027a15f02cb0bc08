/*
 * Creates the staged maps as a list in which a map's index equals its number, so Map3 sits at
 * index 3.
 */
#include "content/maps/BuiltInMaps.h"

#include "content/maps/Map0.h"
#include "content/maps/Map1.h"
#include "content/maps/Map2.h"
#include "content/maps/Map3.h"
#include "content/maps/Map4.h"
#include "content/maps/Map5.h"

namespace dw {

// Each call builds fresh maps, which the caller owns.
std::vector<std::unique_ptr<MapData>> BuiltInMaps::Make() {
    std::vector<std::unique_ptr<MapData>> maps;
    maps.push_back(std::make_unique<Map0>());
    maps.push_back(std::make_unique<Map1>());
    maps.push_back(std::make_unique<Map2>());
    maps.push_back(std::make_unique<Map3>());
    maps.push_back(std::make_unique<Map4>());
    maps.push_back(std::make_unique<Map5>());
    return maps;
}

}  // namespace dw
