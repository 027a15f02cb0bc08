// One plan of a walking monster: build the 13 by 13 search grid from its
// window of walkable cells, then run the A* to the hero. Goal: at most 5 us
// per query, with the search giving exactly the paths of its tie-break rules
// (checked before timing; a changed path fails the benchmark).
#include <benchmark/benchmark.h>

#include <array>
#include <span>
#include <string>
#include <vector>

#include "game/world/pathfind/Grid.h"
#include "game/world/pathfind/Pathfinding.h"

namespace {

using dw::PathFind::Grid;
using dw::PathFind::Pathfinding;
using dw::PathFind::Point;

constexpr int kSide = 13;
constexpr int kHalf = kSide / 2;

// Window row i, column j at i * 13 + j, as the monsters lay theirs out.
using Window = std::array<bool, kSide * kSide>;

// '#' is a wall. The monster's own cell, in the middle, is always a wall.
Window MakeWindow(const std::array<const char*, kSide>& rows) {
    Window w{};
    for (int i = 0; i < kSide; ++i) {
        for (int j = 0; j < kSide; ++j) {
            w[static_cast<std::size_t>(i * kSide + j)] =
                rows[static_cast<std::size_t>(i)][j] != '#';
        }
    }
    w[static_cast<std::size_t>(kHalf * kSide + kHalf)] = false;
    return w;
}

std::vector<Point> Plan(const Window& window, Point hero) {
    Grid grid(kSide, kSide, std::span<const bool>(window));
    return Pathfinding::FindPath(grid, Point(kHalf, kHalf), hero);
}

struct Scenario {
    const char* name;
    Window window;
    // The hero's cell as the monsters pass it: x = window column, y = row.
    Point hero;
    std::size_t pathLength;  // 0: no way to the hero
};

const std::vector<Scenario>& Scenarios() {
    static const std::vector<Scenario> scenarios = {
        // Nothing in the way, the hero in a corner: the longest open search.
        {"open/corner",
         MakeWindow({".............", ".............", ".............", ".............",
                     ".............", ".............", ".............", ".............",
                     ".............", ".............", ".............", ".............",
                     "............."}),
         Point(12, 12), 12},
        // A tunnel winding up through soil to the hero, with dead ends below.
        {"tunnels/serpentine",
         MakeWindow({".............", "############.", ".............", ".############",
                     ".............", "############.", ".....#.......", ".#.#.#.#.#.#.",
                     ".#.#.#.#.#.#.", "...#...#...#.", "##.####.####.", ".............",
                     "#.#.#.#.#.#.#"}),
         Point(0, 0), 48},
        // The hero sealed off: every reachable cell is searched in vain.
        {"open/unreachable",
         MakeWindow({".............", ".............", ".............", ".............",
                     ".............", ".............", ".............", ".............",
                     ".............", ".............", "..........###", "..........#..",
                     "..........#.."}),
         Point(12, 12), 0},
    };
    return scenarios;
}

// The four diagonal headings of the chase: right, left, up, up first.
bool TieBreaksHold() {
    const Window open = Scenarios()[0].window;
    const std::array<std::pair<Point, Point>, 4> cases = {{
        {Point(8, 8), Point(6, 7)},
        {Point(4, 8), Point(6, 5)},
        {Point(8, 4), Point(5, 6)},
        {Point(4, 4), Point(5, 6)},
    }};
    for (const auto& [hero, first] : cases) {
        const std::vector<Point> path = Plan(open, hero);
        if (path.size() != 4 || path.front() != first) {
            return false;
        }
    }
    return true;
}

void BM_PathfindingWindowQuery(benchmark::State& state) {
    const Scenario& s = Scenarios()[static_cast<std::size_t>(state.range(0))];
    state.SetLabel(s.name);
    if (!TieBreaksHold()) {
        state.SkipWithError("the tie-break paths changed");
        return;
    }
    const std::vector<Point> check = Plan(s.window, s.hero);
    if (check.size() != s.pathLength) {
        state.SkipWithError(("path of " + std::to_string(check.size()) + " steps").c_str());
        return;
    }
    for (auto _ : state) {
        std::vector<Point> path = Plan(s.window, s.hero);
        benchmark::DoNotOptimize(path.data());
    }
}
BENCHMARK(BM_PathfindingWindowQuery)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

}  // namespace
