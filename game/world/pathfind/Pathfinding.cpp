#include "game/world/pathfind/Pathfinding.h"

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <cstdlib>

namespace dw::PathFind {

namespace {

constexpr int kStraightStep = 10;

// The open list, kept sorted in the order the search takes its nodes: lower
// fCost, then lower hCost, then earlier insertion. Scanning an unsorted list
// for that minimum gives the same node at every step; keeping it sorted
// costs a few moves per insertion, because a new node is almost always
// among the dearest, instead of a scan of the whole list per step.
class OpenList {
public:
    explicit OpenList(std::size_t capacity) : entries_(capacity) {}

    bool empty() const { return head_ == tail_; }

    Node& PopFirst() { return *entries_[head_++].node; }

    // A node entering the list; it comes after every node already in it
    // with the same costs.
    void Append(Node& node) {
        assert(tail_ < entries_.size());
        entries_[tail_] = {Key(node), sequence_++, &node};
        MoveTowardsHead(tail_++);
    }

    // A node in the list whose costs dropped: it keeps its insertion rank.
    void Lowered(const Node& node) {
        std::size_t at = head_;
        while (entries_[at].node != &node) {
            ++at;
        }
        entries_[at].key = Key(node);
        MoveTowardsHead(at);
    }

private:
    struct Entry {
        std::int64_t key;
        std::uint32_t sequence;
        Node* node;

        bool Before(const Entry& other) const {
            return key < other.key || (key == other.key && sequence < other.sequence);
        }
    };

    // fCost, then hCost, in one comparison; hCost is a distance, never
    // negative.
    static std::int64_t Key(const Node& node) {
        return static_cast<std::int64_t>(node.fCost()) * (std::int64_t{1} << 32) + node.hCost;
    }

    void MoveTowardsHead(std::size_t at) {
        const Entry moving = entries_[at];
        while (at > head_ && moving.Before(entries_[at - 1])) {
            entries_[at] = entries_[at - 1];
            --at;
        }
        entries_[at] = moving;
    }

    // The list is [head_, tail_); entries before head_ were taken. Each node
    // is appended at most once, so the grid's size is room enough.
    std::vector<Entry> entries_;
    std::size_t head_ = 0;
    std::size_t tail_ = 0;
    std::uint32_t sequence_ = 0;
};

}  // namespace

std::vector<Point> Pathfinding::FindPath(Grid& grid, Point startPos, Point targetPos) {
    assert(grid.nodes.Contains(startPos.y, startPos.x));
    assert(grid.nodes.Contains(targetPos.y, targetPos.x));
    Node& startNode = grid.nodes.At(startPos.y, startPos.x);
    Node& targetNode = grid.nodes.At(targetPos.y, targetPos.x);

    // A state per node stands in for the open list's membership test and
    // the closed set; it answers exactly as they would.
    enum : char { kNew, kOpen, kClosed };
    const std::span<Node> cells = grid.nodes.cells();
    std::vector<char> state(cells.size(), kNew);
    auto stateOf = [&](const Node& n) -> char& {
        return state[static_cast<std::size_t>(&n - cells.data())];
    };

    OpenList open(cells.size());
    open.Append(startNode);
    stateOf(startNode) = kOpen;
    while (!open.empty()) {
        Node& current = open.PopFirst();
        stateOf(current) = kClosed;

        if (&current == &targetNode) {
            const std::vector<const Node*> nodes = RetracePath(grid, startNode, targetNode);
            std::vector<Point> path;
            path.reserve(nodes.size());
            for (const Node* node : nodes) {
                path.emplace_back(node->gridX, node->gridY);
            }
            return path;
        }

        for (Node* neighbour : grid.GetNeighbours(current)) {
            char& neighbourState = stateOf(*neighbour);
            if (!neighbour->walkable || neighbourState == kClosed) {
                continue;
            }
            // GetDistance to a 4-neighbour is one straight step, 10; the
            // penalty scales it in tenths, cut toward zero.
            const int newCost =
                current.gCost + kStraightStep * static_cast<int>(neighbour->penalty * 10.0f);
            if (neighbourState == kNew || newCost < neighbour->gCost) {
                neighbour->gCost = newCost;
                neighbour->hCost = GetDistance(*neighbour, targetNode);
                neighbour->parent = &current;
                if (neighbourState == kNew) {
                    open.Append(*neighbour);
                    neighbourState = kOpen;
                } else {
                    open.Lowered(*neighbour);
                }
            }
        }
    }
    return {};
}

int Pathfinding::GetDistance(const Node& a, const Node& b) {
    const int dx = std::abs(a.gridX - b.gridX);
    const int dy = std::abs(a.gridY - b.gridY);
    const int diagonal = std::min(dx, dy);
    return 14 * diagonal + 10 * (std::max(dx, dy) - diagonal);
}

std::vector<const Node*> Pathfinding::RetracePath(const Grid& /*grid*/, const Node& startNode,
                                                  const Node& endNode) {
    std::vector<const Node*> path;
    for (const Node* node = &endNode; node != &startNode && node != nullptr; node = node->parent) {
        path.push_back(node);
    }
    std::reverse(path.begin(), path.end());
    return path;
}

}  // namespace dw::PathFind
