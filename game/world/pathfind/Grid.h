#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "game/world/Grid2D.h"
#include "game/world/pathfind/Node.h"

namespace dw::PathFind {

// The nodes of one search, indexed [gridX][gridY]. A grid is meant for one
// search: the search leaves its costs and parents on the nodes. Nodes point
// at their parents inside this grid, so a grid can be moved but not copied.
class Grid {
public:
    // Up to four neighbours, without a heap allocation: the search asks for
    // them once per expanded node.
    class Neighbours {
    public:
        Node* const* begin() const { return items_.data(); }
        Node* const* end() const { return items_.data() + count_; }
        std::size_t size() const { return count_; }
        Node* operator[](std::size_t i) const { return items_[i]; }
        void push_back(Node* node) { items_[count_++] = node; }

    private:
        std::array<Node*, 4> items_{};
        std::size_t count_ = 0;
    };

    // Both tables are width by height and laid out first index major: the
    // entry for [i][j] is at i * height + j.
    //
    // Node [i][j] takes its penalty from tiles_costs; a cost of 0 is a wall.
    Grid(int width, int height, std::span<const float> tiles_costs);
    // Node [i][j] is walkable with penalty 1, or a wall with penalty 0. The
    // walking monsters build their window with this one.
    Grid(int width, int height, std::span<const bool> walkable_tiles);

    // Makes this grid the one the walkable-table constructor would build,
    // keeping the storage when the size is the same: a walker plans again
    // at every step over a window of one size.
    void Assign(int width, int height, std::span<const bool> walkable_tiles);

    Grid(const Grid&) = delete;
    Grid& operator=(const Grid&) = delete;
    Grid(Grid&&) = default;
    Grid& operator=(Grid&&) = default;

    // The 4-neighbours inside the grid, walls included, always in the order
    // (x - 1, y), (x, y - 1), (x, y + 1), (x + 1, y). The search's tie-break
    // follows from this order, and with it which of several equally short
    // paths a monster walks; never reorder it. Defined here so that the
    // search, which asks once per expanded node, can inline it.
    Neighbours GetNeighbours(const Node& node) {
        Neighbours result;
        const int x = node.gridX;
        const int y = node.gridY;
        Node* const self = &nodes.At(x, y);
        if (x - 1 >= 0) {
            result.push_back(self - gridSizeY);
        }
        if (y - 1 >= 0) {
            result.push_back(self - 1);
        }
        if (y + 1 < gridSizeY) {
            result.push_back(self + 1);
        }
        if (x + 1 < gridSizeX) {
            result.push_back(self + gridSizeY);
        }
        return result;
    }

    Grid2D<Node> nodes;
    int gridSizeX;
    int gridSizeY;
};

}  // namespace dw::PathFind
