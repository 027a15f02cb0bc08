/*
 * Stores a chunk's rows of design codes as a grid and, on request, builds a second grid in which
 * the code parser has translated each cell. The translation reads the stored grid and writes only
 * to the new one.
 */
#include "game/world/InfinityPattern.h"

#include "engine/Log.h"
#include "game/world/GameTag.h"
#include "game/world/UnitCodeParser.h"

namespace dw {

void InfinityPattern::SetData(std::span<const Row> rows) {
    height_ = static_cast<int>(rows.size());
    data_ = Grid2D<int>(height_, width_);
    for (int row = 0; row < height_; ++row) {
        for (int column = 0; column < width_; ++column) {
            data_.At(row, column) =
                rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
        }
    }
}

Grid2D<int> InfinityPattern::GetData() const {
    if (const UnitCodeParser* parser = UnitCodeParser::instance.Get()) {
        return GetData(*parser);
    }
    engine::Log::Error("map", "no code parser is registered; the endless chunk is laid empty");
    return Grid2D<int>(height_, width_, static_cast<int>(GameTag::UnitType::Empty));
}

Grid2D<int> InfinityPattern::GetData(const UnitCodeParser& parser) const {
    Grid2D<int> cells(height_, width_);
    const auto source = data_.cells();
    // A view into cells, so writing through it fills the grid that is returned. Both grids are
    // height_ by width_, so one flat index names the same cell in each.
    const auto target = cells.cells();
    for (std::size_t i = 0; i < source.size(); ++i) {
        target[i] = parser.GetResult(source[i]);
    }
    return cells;
}

}  // namespace dw
