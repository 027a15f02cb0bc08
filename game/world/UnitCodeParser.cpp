/*
 * Turns design codes into consecutive cell codes by closing the gaps between the groups. Decode
 * applies GetResult to each cell of a map, and a code out of range is logged and becomes an empty
 * cell, so one bad value does not stop the rest.
 */
#include "game/world/UnitCodeParser.h"

#include <string>

#include "engine/Log.h"
#include "engine/Singleton.h"
#include "game/world/MapData.h"

namespace dw {

engine::Ref<UnitCodeParser> UnitCodeParser::instance;

void UnitCodeParser::Awake() {
    engine::singleton::ClaimFirst(instance, *this);
}

int UnitCodeParser::GetResult(int originNum) const {
    if (originNum < 101 || originNum > 599) {
        engine::Log::Error("map", "design code " + std::to_string(originNum) +
                                      " is outside 101..599; the cell is left empty");
        return kInvalidCodeResult;
    }
    // The number of whole groups to skip; it is at most 4, for 500 to 599, so the loop stays
    // inside quantitys.
    const int count = originNum >= 199 ? (originNum - 100) / 100 : 0;
    int sum = 0;
    for (int i = 0; i < count; ++i) {
        sum += quantitys[static_cast<std::size_t>(i)];
    }
    // For 305, count is 2 and sum is 14 + 9 = 23, giving 305 + 23 - 200 - 101 = 27.
    return originNum + sum - 100 * count - 101;
}

void UnitCodeParser::TextParsing() const {
    engine::Log::Info("map", std::to_string(testNum) + " -> " + std::to_string(GetResult(testNum)));
}

Grid2D<int> UnitCodeParser::Decode(const MapData& map) const {
    Grid2D<int> cells(map.data.rows(), map.data.columns());
    const auto source = map.data.cells();
    const auto target = cells.cells();
    for (std::size_t i = 0; i < source.size(); ++i) {
        target[i] = GetResult(source[i]);
    }
    return cells;
}

}  // namespace dw
