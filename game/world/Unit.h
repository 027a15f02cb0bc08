#pragma once

namespace dw {

// The footprint of a unit kind in cells, anchored at its top-left cell: a
// unit anchored at column c, row r covers columns c to c + xLength - 1 and
// rows r to r + yLength - 1. Each footprint kind is a subclass whose
// constructor sets the two lengths.
class Unit {
public:
    int xLength = 1;
    int yLength = 1;

protected:
    Unit(int x, int y) : xLength(x), yLength(y) {}
};

}  // namespace dw
