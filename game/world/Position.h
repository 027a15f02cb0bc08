#pragma once

namespace dw {

// One grid cell: xIdx is the column (0 at the left), yIdx the row (0 at the
// top, growing downward). Mutable, because a walking unit moves the cells of
// its covered-cell list in place.
class Position {
public:
    Position(int x, int y) : xIdx(x), yIdx(y) {}

    int xIdx;
    int yIdx;

    bool operator==(const Position&) const = default;
};

}  // namespace dw
