#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace dw::mapgen {

struct Cell {
    int row;
    int column;
};

// Rows top to bottom and columns left to right, all four edges included.
struct Rect {
    int top;
    int left;
    int bottom;
    int right;
};

// A unit drawn at a fixed place, by its top-left cell.
struct FixedUnit {
    int row;
    int column;
    int code;
};

// An authored chamber: its inside is dug out to empty cells, and with a
// ring it is walled in stone one cell outside, except at its doors, which
// stay soil.
struct Room {
    Rect inside;
    bool ring = true;
    std::vector<Cell> doors;
    // Whether the content passes may put monsters and items inside, and
    // how many at most (no limit when negative), so that an arena keeps
    // room to fight in.
    bool content = true;
    int contentCap = -1;
    // Whether floor traps may be set inside (not in the boss arenas, where
    // the volleys are hazard enough).
    bool traps = true;
};

// How the free parts of a map are shaped.
struct Style {
    // Broken horizontal walls every strataSpacing rows (give or take
    // strataJitter), built of runs of stone and gaps of soil.
    int strataSpacing = 7;
    int strataJitter = 1;
    int runMin = 4;
    int runMax = 10;
    int gapMin = 2;
    int gapMax = 5;
    // Shares, in per cent of the free stone, of vertical walls and of loose
    // boulders; the rest goes into the strata.
    int verticalShare = 10;
    int verticalMin = 3;
    int verticalMax = 6;
    int boulderShare = 15;
    int boulderMin = 2;
    int boulderMax = 5;
    // Sizes of the open caves.
    int caveMin = 3;
    int caveMax = 8;
    // Chance in per cent that a walking monster waits in a cave rather than
    // sleeping in the soil.
    int walkerInCave = 60;
    // Length of the clear lane in front of an arrow shooter.
    int arrowLaneMin = 4;
    int arrowLaneMax = 7;
};

// Everything the map tool needs to draw one built-in map: the record's own
// values, the exact cell counts, what is fixed in place and the style of
// the rest.
struct MapPlan {
    int num = 0;
    std::string className;
    // One line on the map's design, written over its class.
    std::string summary;
    std::string name;
    int side = 0;
    int bgLength = 0;
    int stonePlateCount = 0;
    int mapPaperCount = 0;
    std::vector<int> difficultyLines;
    // Jewel shares per band in per cent: ruby, emerald, sapphire, amethyst,
    // opal.
    std::vector<std::array<int, 5>> jewelMix;
    // Design code and number of cells, for every code the map holds.
    std::vector<std::pair<int, int>> counts;
    // Rows written out in full: row index and its codes separated by spaces.
    std::vector<std::pair<int, std::string>> fixedRows;
    std::vector<FixedUnit> fixedUnits;
    // Cells that must stay empty (where the boss volleys land).
    std::vector<Cell> keepEmpty;
    std::vector<Room> rooms;
    // Where no wall, blocker, monster or cave is drawn at random.
    std::vector<Rect> quietZones;
    Style style;
    std::uint64_t seed = 1;
};

}  // namespace dw::mapgen
