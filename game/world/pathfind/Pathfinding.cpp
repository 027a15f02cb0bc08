#include "game/world/pathfind/Pathfinding.h"

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <cstdlib>
#include <span>

namespace dw::PathFind {

namespace {

constexpr int kStraightStep = 10;

// The open list, kept sorted in the order the search takes its nodes: lower
// fCost, then lower hCost, then earlier insertion. Its head is the node a
// scan of the unsorted list for the first lowest entry would pick, at every
// step. Keeping it sorted costs a few moves per insertion, because a new
// node almost always ranks among the last, where a scan would read every
// entry at every step.
template <class Entry>
class OpenList {
public:
    // The entries are written before they are read; the storage is the
    // caller's, at least one entry per node of the grid.
    explicit OpenList(std::span<Entry> entries) : entries_(entries) {}

    bool empty() const { return head_ == tail_; }

    Node& PopFirst() { return *entries_[head_++].node; }

    // A node entering the list; it comes after every node already in it
    // with the same costs.
    void Append(Node& node) {
        assert(tail_ < entries_.size());
        MoveTowardsHead({Key(node), sequence_++, &node}, tail_++);
    }

    // A node in the list whose costs dropped: it keeps its insertion rank.
    void Lowered(const Node& node) {
        std::size_t at = head_;
        while (entries_[at].node != &node) {
            ++at;
        }
        Entry lowered = entries_[at];
        lowered.key = Key(node);
        MoveTowardsHead(lowered, at);
    }

private:
    static bool Before(const Entry& a, const Entry& b) {
        return a.key < b.key || (a.key == b.key && a.sequence < b.sequence);
    }

    // fCost, then hCost, in one comparison; hCost is a distance, never
    // negative.
    static std::int64_t Key(const Node& node) {
        return static_cast<std::int64_t>(node.fCost()) * (std::int64_t{1} << 32) + node.hCost;
    }

    // Puts moving into slot at, or nearer the head past every entry it ranks
    // before, shifting those one slot back. The entry comes by value rather
    // than written to its slot first: reading it back would stall on that
    // write.
    void MoveTowardsHead(const Entry moving, std::size_t at) {
        while (at > head_ && Before(moving, entries_[at - 1])) {
            entries_[at] = entries_[at - 1];
            --at;
        }
        entries_[at] = moving;
    }

    // The list is [head_, tail_); entries before head_ were taken. Each node
    // is appended at most once, so the grid's size is room enough.
    std::span<Entry> entries_;
    std::size_t head_ = 0;
    std::size_t tail_ = 0;
    std::uint32_t sequence_ = 0;
};

}  // namespace

std::vector<Point> Pathfinding::FindPath(Grid& grid, Point startPos, Point targetPos) {
    Storage storage;
    std::vector<Point> path;
    FindPath(grid, startPos, targetPos, storage, path);
    return path;
}

void Pathfinding::FindPath(Grid& grid, Point startPos, Point targetPos, Storage& storage,
                           std::vector<Point>& path) {
    path.clear();
    assert(grid.nodes.Contains(startPos.y, startPos.x));
    assert(grid.nodes.Contains(targetPos.y, targetPos.x));
    Node& startNode = grid.nodes.At(startPos.y, startPos.x);
    Node& targetNode = grid.nodes.At(targetPos.y, targetPos.x);

    // A state per node stands in for the open list's membership test and
    // the closed set; it answers exactly as they would. Walls start out
    // closed, which is what the search's test "not walkable or closed"
    // makes of them; only the start node may leave that state.
    enum : char { kNew, kOpen, kClosed };
    const std::span<Node> cells = grid.nodes.cells();
    if (storage.states.size() < cells.size()) {
        storage.states.resize(cells.size());
        storage.open.resize(cells.size());
    }
    char* const state = storage.states.data();
    for (std::size_t i = 0; i < cells.size(); ++i) {
        state[i] = cells[i].walkable ? kNew : kClosed;
    }
    auto stateOf = [&](const Node& n) -> char& {
        return state[static_cast<std::size_t>(&n - cells.data())];
    };

    OpenList<Storage::OpenEntry> open(std::span(storage.open.data(), cells.size()));
    open.Append(startNode);
    stateOf(startNode) = kOpen;
    while (!open.empty()) {
        Node& current = open.PopFirst();
        stateOf(current) = kClosed;

        if (&current == &targetNode) {
            // RetracePath's walk, written straight into the points.
            std::size_t length = 0;
            for (const Node* node = &targetNode; node != &startNode; node = node->parent) {
                ++length;
            }
            path.resize(length);
            for (const Node* node = &targetNode; node != &startNode; node = node->parent) {
                path[--length] = Point(node->gridX, node->gridY);
            }
            return;
        }

        for (Node* neighbour : grid.GetNeighbours(current)) {
            char& neighbourState = stateOf(*neighbour);
            if (neighbourState == kClosed) {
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
