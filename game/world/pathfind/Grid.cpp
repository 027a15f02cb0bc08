/*
 * Fills the search nodes from a cost or walkability table, with x as the storage row and y as the
 * column. The walkable constructor leaves the filling to Assign, which rebuilds each node and so
 * clears the costs and parents of an earlier search.
 */
#include "game/world/pathfind/Grid.h"

#include <cassert>

namespace dw::PathFind {

Grid::Grid(int width, int height, std::span<const float> tiles_costs)
    : nodes(width, height, Node(0.0f, 0, 0)), gridSizeX(width), gridSizeY(height) {
    assert(tiles_costs.size() == static_cast<std::size_t>(width * height));
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            // With a height of 5, node [2][3] reads entry 2 * 5 + 3 = 13.
            nodes.At(x, y) = Node(tiles_costs[static_cast<std::size_t>(x * height + y)], x, y);
        }
    }
}

Grid::Grid(int width, int height, std::span<const bool> walkable_tiles)
    : nodes(width, height, Node(0.0f, 0, 0)), gridSizeX(width), gridSizeY(height) {
    Assign(width, height, walkable_tiles);
}

void Grid::Assign(int width, int height, std::span<const bool> walkable_tiles) {
    assert(walkable_tiles.size() == static_cast<std::size_t>(width * height));
    if (nodes.rows() != width || nodes.columns() != height) {
        nodes = Grid2D<Node>(width, height, Node(0.0f, 0, 0));
    }
    gridSizeX = width;
    gridSizeY = height;
    // The nodes and the table share their layout, so one running index
    // serves both.
    Node* node = nodes.cells().data();
    const bool* walkable = walkable_tiles.data();
    // x must stay the outer loop, because both pointers step through memory one y at a time.
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            *node++ = Node(*walkable++ ? 1.0f : 0.0f, x, y);
        }
    }
}

}  // namespace dw::PathFind
