#pragma once

#include <cstdint>
#include <vector>

#include "game/world/pathfind/Grid.h"
#include "game/world/pathfind/Node.h"
#include "game/world/pathfind/Point.h"

namespace dw::PathFind {

// 4-directional A* over a Grid. The estimate counts 10 per remaining
// straight step while a step over a penalty-1 node costs 100, so the search
// is close to a breadth-first one and its tie-break order (lower f, then
// lower h, then the earlier open entry, neighbours in GetNeighbours order)
// decides which of several shortest paths comes out. The walking monsters'
// behaviour depends on that order.
class Pathfinding {
public:
    Pathfinding() = delete;

    // The working storage of a search (each node's state and the open
    // list), kept by a caller that searches again and again so that a
    // search over a grid no larger than an earlier one allocates nothing.
    class Storage {
    private:
        friend class Pathfinding;
        struct OpenEntry {
            std::int64_t key;
            std::uint32_t sequence;
            Node* node;
        };
        std::vector<char> states;
        std::vector<OpenEntry> open;
    };

    // The path from the start (excluded) to the target (included) in walking
    // order; empty when there is no 4-connected way over walkable nodes, when
    // the target is a wall, or when start and target are the same node.
    //
    // The two sides use opposite conventions: startPos and targetPos name the
    // node nodes[pos.y][pos.x], while every returned point is (x = gridX,
    // y = gridY). The walking monsters rely on the swap. Both positions must
    // lie inside the grid. The start node may be a wall (a monster's own
    // cell is one); it is still searched from.
    static std::vector<Point> FindPath(Grid& grid, Point startPos, Point targetPos);
    // The same search with the caller's storage, the path written into
    // `path` (its capacity reused).
    static void FindPath(Grid& grid, Point startPos, Point targetPos, Storage& storage,
                         std::vector<Point>& path);

    // 14 per diagonal and 10 per straight step between the two nodes.
    static int GetDistance(const Node& a, const Node& b);

    // The nodes from endNode back along the parents to startNode (excluded),
    // in walking order.
    static std::vector<const Node*> RetracePath(const Grid& grid, const Node& startNode,
                                                const Node& endNode);
};

}  // namespace dw::PathFind
