#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tools/mapgen/DesignGrid.h"
#include "tools/mapgen/MapPlan.h"
#include "tools/mapgen/Rng.h"

namespace dw::mapgen {

// Draws one map from its plan: the frame, the fixed rows and units, the
// authored rooms, then shooters, walls, caves and content at random from
// the plan's seed, and finally tops up or trims empty cells and stone so
// that every count comes out exact. Every blocking cell is only kept if all
// passable cells stay reachable from the entry.
class MapGenerator {
public:
    explicit MapGenerator(const MapPlan& plan);

    // False when the plan cannot be met; error() says why.
    bool Generate();
    const DesignGrid& grid() const { return grid_; }
    const std::string& error() const { return error_; }

private:
    // Rank of a cell as a place for one item: lower is better, negative
    // means not at all.
    using Tier = std::function<int(int row, int column)>;

    bool Fail(std::string message);
    bool CheckPlan();
    bool StampFrame();
    bool StampFixedRows();
    bool StampFixedUnits();
    void CarveRooms();
    void KeepVolleyCells();
    bool PlaceShooters();
    void BuildWalls();
    void CarveCaves();
    bool PlaceContent();
    bool PlaceOres();
    bool BalanceEmpty();
    bool BalanceStone();
    bool Validate();

    int Target(int code) const;
    int Remaining(int code) const { return Target(code) - grid_.Count(code); }
    int BandOf(int row) const;
    int BandCount() const { return static_cast<int>(bandTop_.size()); }
    // Splits a number of items over the bands by their rows, leaning toward
    // the deep bands for a positive bias and toward the top for a negative.
    std::vector<int> SplitByBands(int total, int bias) const;
    std::vector<int> SplitByWeights(int total, const std::vector<long long>& weights) const;
    bool InQuietZone(int row, int column) const;
    bool IsFreeSoil(int row, int column) const;
    bool IsContentCell(int row, int column, int code) const;
    int SideCount(int row, int column, const std::function<bool(int)>& test) const;
    bool AnyWithin(int row, int column, int radius, const std::function<bool(int)>& test) const;

    // Writes code over the cells and keeps it if the map stays connected;
    // otherwise restores the cells and returns false.
    bool TryBlock(const std::vector<Cell>& cells, int code, DesignGrid::Lock lock);
    // Places count items of one code (footprint of one or two cells) over
    // the bands; the tier ranks the anchor cell.
    bool PlaceSpread(int code, int count, int bias, const Tier& tier);
    // Places up to need items in one band; returns how many it placed.
    int PlaceInBand(int code, int band, int need, const Tier& tier);
    bool TryPlace(int code, int row, int column);

    const MapPlan& plan_;
    DesignGrid grid_;
    Rng rng_;
    int entryColumn_;
    // Which authored room each cell is inside of (-1: none), and how much
    // content each room holds so far.
    std::vector<int> roomOf_;
    std::vector<int> roomContent_;
    std::vector<int> bandTop_;
    std::vector<int> bandBottom_;
    std::string error_;
};

}  // namespace dw::mapgen
