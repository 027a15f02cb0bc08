#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <ostream>
#include <string>
#include <unordered_set>
#include <vector>

#include "game/world/pathfind/Grid.h"
#include "game/world/pathfind/Pathfinding.h"

namespace {

using dw::PathFind::Grid;
using dw::PathFind::Node;
using dw::PathFind::Pathfinding;
using dw::PathFind::Point;

// A picture of a grid: string i is first index i, character j second index
// j; '#' is a wall, anything else open.
using Picture = std::vector<std::string>;

struct WalkableTable {
    int width;
    int height;
    std::unique_ptr<bool[]> cells;
};

WalkableTable Walkable(const Picture& picture) {
    const int width = static_cast<int>(picture.size());
    const int height = static_cast<int>(picture.front().size());
    WalkableTable t{width, height,
                    std::make_unique<bool[]>(static_cast<std::size_t>(width * height))};
    for (int i = 0; i < width; ++i) {
        for (int j = 0; j < height; ++j) {
            t.cells[static_cast<std::size_t>(i * height + j)] =
                picture[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] != '#';
        }
    }
    return t;
}

Grid MakeGrid(const Picture& picture) {
    const WalkableTable t = Walkable(picture);
    return Grid(t.width, t.height,
                std::span<const bool>(t.cells.get(), static_cast<std::size_t>(t.width * t.height)));
}

Picture Open(int width, int height) {
    return Picture(static_cast<std::size_t>(width),
                   std::string(static_cast<std::size_t>(height), '.'));
}

// A walking monster's 13 by 13 window with nothing in it but the monster,
// whose own cell is a wall.
Picture MonsterWindow() {
    Picture p = Open(13, 13);
    p[6][6] = '#';
    return p;
}

struct PathCase {
    const char* name;
    Picture picture;
    Point start;                  // names node [start.y][start.x]
    Point target;                 // names node [target.y][target.x]
    std::vector<Point> expected;  // (x = first index, y = second index)
};

std::string Show(const std::vector<Point>& path) {
    std::string s;
    for (const Point& p : path) {
        s += "(" + std::to_string(p.x) + "," + std::to_string(p.y) + ")";
    }
    return s;
}

void PrintTo(const PathCase& c, std::ostream* os) {
    *os << c.name;
}

class FindPathTable : public testing::TestWithParam<PathCase> {};

TEST_P(FindPathTable, GivesExactlyThePathOfTheTieBreakRules) {
    const PathCase& c = GetParam();
    Grid grid = MakeGrid(c.picture);
    const std::vector<Point> path = Pathfinding::FindPath(grid, c.start, c.target);
    EXPECT_EQ(path, c.expected) << "got " << Show(path);

    // Whatever the case, a path is a chain of 4-neighbour steps over open
    // nodes that starts next to the start and ends on the target.
    Point at(c.start.y, c.start.x);
    for (const Point& p : path) {
        EXPECT_EQ(std::abs(p.x - at.x) + std::abs(p.y - at.y), 1) << Show(path);
        EXPECT_TRUE(grid.nodes.At(p.x, p.y).walkable) << Show(path);
        at = p;
    }
    if (!path.empty()) {
        EXPECT_EQ(path.back(), Point(c.target.y, c.target.x));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Paths, FindPathTable,
    testing::Values(
        PathCase{"CornerToCorner", Open(3, 3), {0, 0}, {2, 2}, {{0, 1}, {1, 1}, {1, 2}, {2, 2}}},
        // The start point's x is the second index: (x 2, y 0) is node [0][2].
        PathCase{
            "InputPointsAreSwapped", Open(3, 3), {2, 0}, {0, 2}, {{0, 1}, {1, 1}, {1, 0}, {2, 0}}},
        // The four diagonal headings of a monster two cells off in each
        // axis: right, left, up and up come first.
        PathCase{"MonsterHeroRightBelow",
                 MonsterWindow(),
                 {6, 6},
                 {8, 8},
                 {{6, 7}, {7, 7}, {7, 8}, {8, 8}}},
        PathCase{"MonsterHeroLeftBelow",
                 MonsterWindow(),
                 {6, 6},
                 {4, 8},
                 {{6, 5}, {7, 5}, {7, 4}, {8, 4}}},
        PathCase{"MonsterHeroRightAbove",
                 MonsterWindow(),
                 {6, 6},
                 {8, 4},
                 {{5, 6}, {5, 7}, {4, 7}, {4, 8}}},
        PathCase{"MonsterHeroLeftAbove",
                 MonsterWindow(),
                 {6, 6},
                 {4, 4},
                 {{5, 6}, {5, 5}, {4, 5}, {4, 4}}},
        // Diagonally adjacent: two points, so the monster steps first.
        PathCase{"MonsterHeroDiagonal", MonsterWindow(), {6, 6}, {7, 7}, {{6, 7}, {7, 7}}},
        // Orthogonally adjacent: a single point, so the monster attacks.
        PathCase{"MonsterHeroAdjacent", MonsterWindow(), {6, 6}, {7, 6}, {{6, 7}}},
        PathCase{"AroundAWall",
                 {".#.",  //
                  ".#.",  //
                  "..."},
                 {0, 0},
                 {2, 0},
                 {{1, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}}},
        // Failures: all give an empty path.
        PathCase{"TargetIsAWall",
                 {"...",  //
                  ".#.",  //
                  "..."},
                 {0, 0},
                 {1, 1},
                 {}},
        PathCase{"StartIsTarget", Open(3, 3), {1, 1}, {1, 1}, {}},
        PathCase{"StartIsTargetOnAWall", MonsterWindow(), {6, 6}, {6, 6}, {}},
        PathCase{"OnlyADiagonalGap",
                 {"..#.",  //
                  ".#..",  //
                  "#...",  //
                  "...."},
                 {0, 0},
                 {3, 3},
                 {}},
        PathCase{"WalledInTarget",
                 {".....",  //
                  "..#..",  //
                  ".#.#.",  //
                  "..#..",  //
                  "....."},
                 {0, 0},
                 {2, 2},
                 {}}),
    [](const testing::TestParamInfo<PathCase>& caseInfo) {
        return std::string(caseInfo.param.name);
    });

TEST(Pathfinding, PenaltiesScaleTheStepCostInTruncatedTenths) {
    // 1.25 gives 12.5 tenths, cut to 12; 0.38 gives 3.8, cut to 3.
    const float costs[] = {1.0f, 1.25f, 0.38f};
    Grid grid(1, 3, costs);
    const std::vector<Point> path = Pathfinding::FindPath(grid, {0, 0}, {2, 0});
    EXPECT_EQ(path, (std::vector<Point>{{0, 1}, {0, 2}}));
    EXPECT_EQ(grid.nodes.At(0, 1).gCost, 10 * 12);
    EXPECT_EQ(grid.nodes.At(0, 2).gCost, 10 * 12 + 10 * 3);
    EXPECT_EQ(grid.nodes.At(0, 2).parent, &grid.nodes.At(0, 1));
}

TEST(Pathfinding, AnExpensiveNodeIsWalkedAround) {
    // Through the middle: 500 + 100; around the top: 4 steps of 100.
    const float costs[] = {1, 1, 1,  //
                           1, 5, 1,  //
                           1, 1, 1};
    Grid grid(3, 3, costs);
    EXPECT_EQ(Pathfinding::FindPath(grid, {0, 1}, {2, 1}),
              (std::vector<Point>{{0, 0}, {0, 1}, {0, 2}, {1, 2}}));
}

TEST(Pathfinding, ACheaperWayFoundLaterTakesOverTheParent) {
    // [2][3] is first reached from [2][2] (cost 110 + 100), then from [3][3]
    // (100 + 100), which wins although it is expanded later.
    const float costs[] = {2, 1,    1.1f, 2,  //
                           2, 1.5f, 0,    1,  //
                           1, 1.5f, 1.1f, 1,  //
                           2, 1,    2,    1};
    Grid grid(4, 4, costs);
    EXPECT_EQ(Pathfinding::FindPath(grid, {2, 3}, {2, 0}),
              (std::vector<Point>{{3, 3}, {2, 3}, {1, 3}, {0, 3}, {0, 2}}));
    EXPECT_EQ(grid.nodes.At(2, 3).gCost, 200);
    EXPECT_EQ(grid.nodes.At(2, 3).parent, &grid.nodes.At(3, 3));
}

TEST(Pathfinding, OnEqualTotalsTheLowerEstimateGoesFirst) {
    // Penalties below 0.1 cost nothing. [2][1], reached over [1][1] at 100,
    // ties on 114 with [2][0] (90 + 24); the lower estimate goes first, so
    // [2][1] is expanded before [2][0] could lower it to 90, and the cheaper
    // way along the bottom row (190 against 200) is never found.
    const float costs[] = {0,    1,     0,  //
                           1.1f, 1,     1,  //
                           0.9f, 0.05f, 0.05f};
    Grid grid(3, 3, costs);
    EXPECT_EQ(Pathfinding::FindPath(grid, {0, 1}, {2, 1}), (std::vector<Point>{{1, 1}, {1, 2}}));
}

TEST(Pathfinding, GetDistanceCountsDiagonalsAt14AndStraightStepsAt10) {
    const float costs[16] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    Grid grid(4, 4, costs);
    const Node& origin = grid.nodes.At(0, 0);
    EXPECT_EQ(Pathfinding::GetDistance(origin, grid.nodes.At(3, 1)), 34);
    EXPECT_EQ(Pathfinding::GetDistance(grid.nodes.At(3, 1), origin), 34);
    EXPECT_EQ(Pathfinding::GetDistance(origin, grid.nodes.At(3, 3)), 42);
    EXPECT_EQ(Pathfinding::GetDistance(origin, grid.nodes.At(0, 3)), 30);
    EXPECT_EQ(Pathfinding::GetDistance(origin, origin), 0);
}

TEST(PathfindingGrid, ConstructorsFillNodesFirstIndexMajor) {
    // 2 by 3: entry [i][j] at i * 3 + j.
    const float costs[] = {1, 0, 2.5f,  //
                           0, 3, 1};
    Grid byCost(2, 3, costs);
    EXPECT_EQ(byCost.gridSizeX, 2);
    EXPECT_EQ(byCost.gridSizeY, 3);
    EXPECT_FALSE(byCost.nodes.At(0, 1).walkable);
    EXPECT_TRUE(byCost.nodes.At(0, 2).walkable);
    EXPECT_FLOAT_EQ(byCost.nodes.At(0, 2).penalty, 2.5f);
    EXPECT_FALSE(byCost.nodes.At(1, 0).walkable);
    EXPECT_FLOAT_EQ(byCost.nodes.At(1, 1).penalty, 3.0f);

    const bool open[] = {true,  false, true,  //
                         false, true,  true};
    Grid byFlag(2, 3, open);
    for (int i = 0; i < 2; ++i) {
        for (int j = 0; j < 3; ++j) {
            const Node& n = byFlag.nodes.At(i, j);
            EXPECT_EQ(n.gridX, i);
            EXPECT_EQ(n.gridY, j);
            EXPECT_EQ(n.walkable, open[i * 3 + j]);
            EXPECT_FLOAT_EQ(n.penalty, n.walkable ? 1.0f : 0.0f);
            EXPECT_EQ(n.gCost, 0);
            EXPECT_EQ(n.hCost, 0);
            EXPECT_EQ(n.parent, nullptr);
        }
    }
}

TEST(PathfindingGrid, NeighboursComeInTheFixedOrderWallsIncluded) {
    Grid grid = MakeGrid({"#..",  //
                          "...",  //
                          "..."});
    auto coords = [&grid](int x, int y) {
        std::vector<Point> out;
        for (const Node* n : grid.GetNeighbours(grid.nodes.At(x, y))) {
            out.emplace_back(n->gridX, n->gridY);
        }
        return out;
    };
    EXPECT_EQ(coords(1, 1), (std::vector<Point>{{0, 1}, {1, 0}, {1, 2}, {2, 1}}));
    EXPECT_EQ(coords(0, 1), (std::vector<Point>{{0, 0}, {0, 2}, {1, 1}}));
    EXPECT_EQ(coords(2, 2), (std::vector<Point>{{1, 2}, {2, 1}}));
    EXPECT_EQ(coords(1, 0), (std::vector<Point>{{0, 0}, {1, 1}, {2, 0}}));
}

TEST(PathfindingPoint, ValueEqualitySetAndHash) {
    Point p;
    EXPECT_EQ(p, Point(0, 0));
    Point& same = p.Set(3, 5);
    EXPECT_EQ(&same, &p);
    EXPECT_EQ(p, Point(3, 5));
    EXPECT_NE(p, Point(5, 3));
    EXPECT_EQ(Point(p), p);
    EXPECT_EQ(std::hash<Point>{}(Point(3, 5)), static_cast<std::size_t>(3 ^ 5));
    const std::unordered_set<Point> set{{1, 2}, {2, 1}, {1, 2}};
    EXPECT_EQ(set.size(), 2u);
}

}  // namespace
