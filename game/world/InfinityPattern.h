#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "game/world/Grid2D.h"

namespace dw {

class UnitCodeParser;

// One built-in chunk of the endless map: a small grid of design codes, nine
// columns wide, that the endless spawner lays row by row. Each chunk is a
// subclass whose constructor fills the rows; nothing changes them afterwards,
// so one chunk can be laid any number of times.
class InfinityPattern {
public:
    static constexpr int kWidth = 9;
    // One row of design codes, column 0 to 8.
    using Row = std::array<std::int16_t, kWidth>;

    virtual ~InfinityPattern() = default;

    int width() const { return width_; }
    int height() const { return height_; }
    // Design codes, [row][column], row 0 on top.
    const Grid2D<int>& data() const { return data_; }

    // A fresh copy of data with every design code turned into its cell code
    // through the registered code parser. Without one there is no way to read
    // the codes: the error is logged and every cell comes back Empty, which
    // places nothing.
    Grid2D<int> GetData() const;
    Grid2D<int> GetData(const UnitCodeParser& parser) const;

protected:
    InfinityPattern() = default;
    // Sets height and data together, so the two cannot disagree.
    void SetData(std::span<const Row> rows);

private:
    int width_ = kWidth;
    int height_ = 0;
    Grid2D<int> data_;
};

}  // namespace dw
