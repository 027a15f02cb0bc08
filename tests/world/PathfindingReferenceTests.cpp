// The search against a plain rendering of its rules: an open list scanned
// from its first entry for the lowest fCost (then hCost) at every step,
// linear membership tests, neighbours in their fixed order. The game's
// search keeps its open list sorted instead; on any grid both must give the
// same path and leave the same costs and parents on every node they reached.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "game/world/pathfind/Grid.h"
#include "game/world/pathfind/Pathfinding.h"

namespace {

using dw::PathFind::Grid;
using dw::PathFind::Node;
using dw::PathFind::Pathfinding;
using dw::PathFind::Point;

std::vector<Point> ReferencePath(Grid& grid, Point startPos, Point targetPos) {
    Node* start = &grid.nodes.At(startPos.y, startPos.x);
    Node* target = &grid.nodes.At(targetPos.y, targetPos.x);
    std::vector<Node*> open{start};
    std::vector<Node*> closed;
    auto in = [](const std::vector<Node*>& list, const Node* n) {
        return std::find(list.begin(), list.end(), n) != list.end();
    };
    while (!open.empty()) {
        Node* current = open.front();
        for (Node* n : open) {
            if (n->fCost() < current->fCost() ||
                (n->fCost() == current->fCost() && n->hCost < current->hCost)) {
                current = n;
            }
        }
        open.erase(std::find(open.begin(), open.end(), current));
        closed.push_back(current);
        if (current == target) {
            std::vector<Point> path;
            for (const Node* n = target; n != start; n = n->parent) {
                path.emplace_back(n->gridX, n->gridY);
            }
            std::reverse(path.begin(), path.end());
            return path;
        }
        for (Node* neighbour : grid.GetNeighbours(*current)) {
            if (!neighbour->walkable || in(closed, neighbour)) {
                continue;
            }
            const int newCost = current->gCost + Pathfinding::GetDistance(*current, *neighbour) *
                                                     static_cast<int>(neighbour->penalty * 10);
            if (newCost < neighbour->gCost || !in(open, neighbour)) {
                neighbour->gCost = newCost;
                neighbour->hCost = Pathfinding::GetDistance(*neighbour, *target);
                neighbour->parent = current;
                if (!in(open, neighbour)) {
                    open.push_back(neighbour);
                }
            }
        }
    }
    return {};
}

// Where on its grid a node's parent lies, or -1.
std::ptrdiff_t ParentIndex(const Grid& grid, const Node& n) {
    return n.parent == nullptr ? -1 : n.parent - grid.nodes.cells().data();
}

struct Mix {
    const char* name;
    // Per cent of walls; penalties drawn from `penalties` for the rest.
    int walls;
    std::vector<float> penalties;
};

void PrintTo(const Mix& m, std::ostream* os) {
    *os << m.name;
}

class SearchMatchesItsRules : public testing::TestWithParam<Mix> {};

TEST_P(SearchMatchesItsRules, OnRandomGridsUpToAWalkersWindow) {
    const Mix& mix = GetParam();
    std::mt19937 random(20261227);
    for (int round = 0; round < 400; ++round) {
        const int width = std::uniform_int_distribution<int>(1, 13)(random);
        const int height = std::uniform_int_distribution<int>(1, 13)(random);
        const std::size_t cells = static_cast<std::size_t>(width * height);
        std::vector<float> costs(cells);
        for (float& c : costs) {
            const bool wall = std::uniform_int_distribution<int>(0, 99)(random) < mix.walls;
            c = wall ? 0
                     : mix.penalties[std::uniform_int_distribution<std::size_t>(
                           0, mix.penalties.size() - 1)(random)];
        }
        const Point start(std::uniform_int_distribution<int>(0, height - 1)(random),
                          std::uniform_int_distribution<int>(0, width - 1)(random));
        const Point target(std::uniform_int_distribution<int>(0, height - 1)(random),
                           std::uniform_int_distribution<int>(0, width - 1)(random));

        Grid game(width, height, costs);
        Grid reference(width, height, costs);
        const std::vector<Point> got = Pathfinding::FindPath(game, start, target);
        const std::vector<Point> want = ReferencePath(reference, start, target);
        ASSERT_EQ(got, want) << "round " << round << " " << width << "x" << height;
        for (std::size_t i = 0; i < cells; ++i) {
            const Node& g = game.nodes.cells()[i];
            const Node& r = reference.nodes.cells()[i];
            ASSERT_EQ(g.gCost, r.gCost) << "round " << round << " node " << i;
            ASSERT_EQ(g.hCost, r.hCost) << "round " << round << " node " << i;
            ASSERT_EQ(ParentIndex(game, g), ParentIndex(reference, r))
                << "round " << round << " node " << i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Grids, SearchMatchesItsRules,
    testing::Values(Mix{"OpenWindows", 0, {1}}, Mix{"WindowsWithWalls", 30, {1}},
                    Mix{"MostlyWalls", 60, {1}},
                    // Penalties with fractions, ties and steps that cost
                    // nothing: the cases where a later, cheaper way must take
                    // over a node's parent.
                    Mix{"MixedPenalties", 20, {1, 1.25f, 0.38f, 2, 0.05f, 1.1f, 3}}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// A walker plans again at every step with one grid, one search storage and
// one path list, reassigned each time; sizes change between rounds so the
// kept storage is sometimes larger than the grid. Every search must still
// match a fresh grid searched by the plain rules, costs and parents too.
TEST(SearchMatchesItsRules, WithItsStorageAndGridKeptBetweenSearches) {
    std::mt19937 random(20261228);
    Grid kept(1, 1, std::vector<float>{1});
    Pathfinding::Storage storage;
    std::vector<Point> path;
    for (int round = 0; round < 400; ++round) {
        // Mostly a walker's 13 by 13 window, sometimes another size.
        const bool window = std::uniform_int_distribution<int>(0, 3)(random) != 0;
        const int width = window ? 13 : std::uniform_int_distribution<int>(1, 15)(random);
        const int height = window ? 13 : std::uniform_int_distribution<int>(1, 15)(random);
        const std::size_t cells = static_cast<std::size_t>(width * height);
        const auto walkable = std::make_unique<bool[]>(cells);
        std::vector<float> costs(cells);
        for (std::size_t i = 0; i < cells; ++i) {
            walkable[i] = std::uniform_int_distribution<int>(0, 99)(random) >= 35;
            costs[i] = walkable[i] ? 1.0f : 0.0f;
        }
        const Point start(std::uniform_int_distribution<int>(0, height - 1)(random),
                          std::uniform_int_distribution<int>(0, width - 1)(random));
        const Point target(std::uniform_int_distribution<int>(0, height - 1)(random),
                           std::uniform_int_distribution<int>(0, width - 1)(random));

        kept.Assign(width, height, std::span<const bool>(walkable.get(), cells));
        ASSERT_EQ(kept.gridSizeX, width);
        ASSERT_EQ(kept.gridSizeY, height);
        Pathfinding::FindPath(kept, start, target, storage, path);
        Grid reference(width, height, costs);
        ASSERT_EQ(path, ReferencePath(reference, start, target))
            << "round " << round << " " << width << "x" << height;
        for (std::size_t i = 0; i < cells; ++i) {
            const Node& g = kept.nodes.cells()[i];
            const Node& r = reference.nodes.cells()[i];
            ASSERT_EQ(g.walkable, r.walkable) << "round " << round << " node " << i;
            ASSERT_EQ(g.gCost, r.gCost) << "round " << round << " node " << i;
            ASSERT_EQ(g.hCost, r.hCost) << "round " << round << " node " << i;
            ASSERT_EQ(ParentIndex(kept, g), ParentIndex(reference, r))
                << "round " << round << " node " << i;
        }
    }
}

}  // namespace
