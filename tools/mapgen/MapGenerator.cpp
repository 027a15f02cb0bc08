/*
 * Draws a square map from a plan so that each listed code ends up with exactly its planned number
 * of cells. Generate runs the passes in order: fixed parts, rooms, shooters, walls, caves,
 * content, then corrections of the stone and empty counts and a final check. The passes share
 * grid_, whose locks tell a later pass what it may still change. Soil is the raw material, and
 * what is left of it at the end must match the plan by itself. The random choices draw from one
 * generator seeded by the plan, so adding or moving a draw changes the maps of existing seeds. A
 * pass that cannot finish records a message through Fail and stops the run.
 */
#include "tools/mapgen/MapGenerator.h"

#include <algorithm>
#include <array>
#include <sstream>

#include "tools/mapgen/DesignCode.h"

namespace dw::mapgen {
namespace {

using C = DesignCode;
using Lock = DesignGrid::Lock;

// The steps up, down, left and right. The two arrays are read with the same index, so their order
// must match.
constexpr int kSideRow[4] = {-1, 1, 0, 0};
constexpr int kSideColumn[4] = {0, 0, -1, 1};

// Lean of each kind toward the deep bands (see SplitByBands): the common
// mummies thin out with depth, skulls and the middle bosses gather below.
constexpr int kBiasMummy = -1;
constexpr int kBiasSkeleton = 0;
constexpr int kBiasZombie = 1;
constexpr int kBiasSkull = 2;
constexpr int kBiasMimic = 1;
constexpr int kBiasCoffin = 2;
constexpr int kBiasHazard = 1;
constexpr int kBiasTreasure = 1;
constexpr int kBiasEven = 0;

bool IsBlocking(int code) {
    return !C::IsPassable(code);
}
// Loot blocks the way but has to be struck, so it needs at least one passable side. TryBlock and
// Validate both hold it to that.
bool IsLoot(int code) {
    return C::IsOre(code) || code == C::GoldBox;
}
bool IsBoxLike(int code) {
    return code == C::Box || code == C::RewardBox || code == C::GoldBox || code == C::Mimic;
}

// Kinds that keep their distance from each other when placed: all monsters
// together, the boxes together, and the springs, traps and pillars each
// among themselves. 0 for kinds that are not spread.
int SpreadGroup(int code) {
    // Monsters are tested before boxes, so a mimic, which is in both sets, keeps its distance from
    // monsters and not from boxes.
    if (C::IsMonster(code)) {
        return 1;
    }
    if (IsBoxLike(code)) {
        return 2;
    }
    switch (code) {
        case C::Water:
            return 3;
        case C::Trap:
            return 4;
        case C::Column:
            return 5;
        default:
            return 0;
    }
}

// Reading ends at the first token that is not a number, so a bad token inside the row leaves it
// short and the length check in StampFixedRows refuses it.
std::vector<int> ParseRow(const std::string& text) {
    std::vector<int> codes;
    std::istringstream in(text);
    int code = 0;
    while (in >> code) {
        codes.push_back(code);
    }
    return codes;
}

// Lists the cells with (row, column) as the top-left corner. Nothing is checked against the map
// edge here; callers limit the anchor or test each cell.
std::vector<Cell> FootprintCells(int row, int column, int code) {
    const auto size = C::Footprint(code);
    std::vector<Cell> cells;
    for (int dr = 0; dr < size.height; ++dr) {
        for (int dc = 0; dc < size.width; ++dc) {
            cells.push_back({row + dr, column + dc});
        }
    }
    return cells;
}

}  // namespace

MapGenerator::MapGenerator(const MapPlan& plan)
    : plan_(plan),
      grid_(plan.side),
      rng_(plan.seed),
      entryColumn_(plan.side / 2 - 1),
      roomOf_(static_cast<std::size_t>(plan.side * plan.side), -1),
      roomContent_(plan.rooms.size(), 0) {
    int top = 0;
    for (int line : plan.difficultyLines) {
        bandTop_.push_back(top);
        bandBottom_.push_back(std::min(line, plan.side - 1));
        top = line + 1;
    }
    if (bandTop_.empty()) {
        bandTop_.push_back(0);
        bandBottom_.push_back(plan.side - 1);
    }
}

// Returns false so that a pass can record its message and give up in one return statement.
bool MapGenerator::Fail(std::string message) {
    error_ = plan_.className + ": " + std::move(message);
    return false;
}

// A code the plan does not list has a target of 0 cells.
int MapGenerator::Target(int code) const {
    for (const auto& [c, cells] : plan_.counts) {
        if (c == code) {
            return cells;
        }
    }
    return 0;
}

// Rows below the bottom of the last band are counted as part of that band.
int MapGenerator::BandOf(int row) const {
    for (int b = 0; b < BandCount(); ++b) {
        if (row <= bandBottom_[static_cast<std::size_t>(b)]) {
            return b;
        }
    }
    return BandCount() - 1;
}

// Shares out total in proportion to the weights so that the shares add up to it exactly. For 10
// over the weights 4, 3 and 9 the rounded-down shares are 2, 1 and 5 with remainders 8, 14 and 10.
// The two missing units go to the largest remainders, which gives 2, 2 and 6. If the total or the
// sum of weights is not positive, every share is 0.
std::vector<int> MapGenerator::SplitByWeights(int total,
                                              const std::vector<long long>& weights) const {
    std::vector<int> shares(weights.size(), 0);
    long long sum = 0;
    for (long long w : weights) {
        sum += w;
    }
    if (total <= 0 || sum <= 0) {
        return shares;
    }
    // Largest remainder, ties to the deeper band.
    std::vector<std::pair<long long, int>> remainders;
    int given = 0;
    for (std::size_t b = 0; b < weights.size(); ++b) {
        const long long exact = weights[b] * total;
        shares[b] = static_cast<int>(exact / sum);
        given += shares[b];
        remainders.emplace_back(exact % sum, static_cast<int>(b));
    }
    std::sort(remainders.begin(), remainders.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first > b.first : a.second > b.second;
    });
    // Rounding down loses less than one unit per weight, so no band gets more than one extra.
    for (std::size_t i = 0; given < total; ++i, ++given) {
        ++shares[static_cast<std::size_t>(remainders[i % remainders.size()].second)];
    }
    return shares;
}

// A band's weight is its row count times a lean around 8. With three bands a bias of 1 gives leans
// of 6, 8 and 10, and a bias of -1 gives 10, 8 and 6. For bands of 4, 3 and 9 rows, 10 units at
// bias -1 have the weights 40, 24 and 54 and split into 3, 2 and 5.
std::vector<int> MapGenerator::SplitByBands(int total, int bias) const {
    const int bands = BandCount();
    std::vector<long long> weights;
    for (int b = 0; b < bands; ++b) {
        const int rows =
            bandBottom_[static_cast<std::size_t>(b)] - bandTop_[static_cast<std::size_t>(b)] + 1;
        // The floor of 1 keeps every band in the running when a strong bias or many bands would
        // push the lean to zero or below.
        const int lean = std::max(1, 8 + bias * (2 * b - (bands - 1)));
        weights.push_back(static_cast<long long>(rows) * lean);
    }
    return SplitByWeights(total, weights);
}

bool MapGenerator::InQuietZone(int row, int column) const {
    for (const Rect& r : plan_.quietZones) {
        // All four borders belong to the zone.
        if (row >= r.top && row <= r.bottom && column >= r.left && column <= r.right) {
            return true;
        }
    }
    return false;
}

// The test for what the structure and balancing passes may rebuild. Frame cells, locked cells and
// quiet zones are ruled out. The bounds check comes first because the growing loops pass in
// neighbours without testing them, and the grid lookups need a cell inside the map.
bool MapGenerator::IsFreeSoil(int row, int column) const {
    return grid_.InBounds(row, column) && grid_.Interior(row, column) &&
           grid_.LockAt(row, column) == Lock::Free && grid_.At(row, column) == C::Soil &&
           !InQuietZone(row, column);
}

// Wider than IsFreeSoil: it also accepts Keep cells in rooms that take content, and the caller
// names the code it expects. The answer can change while content is being placed, because a room
// that has reached its cap turns all its cells down.
bool MapGenerator::IsContentCell(int row, int column, int code) const {
    if (!grid_.InBounds(row, column) || !grid_.Interior(row, column) ||
        !grid_.AllowsContent(row, column) || grid_.At(row, column) != code ||
        InQuietZone(row, column)) {
        return false;
    }
    const int room = roomOf_[static_cast<std::size_t>(row * plan_.side + column)];
    if (room < 0) {
        return true;
    }
    const int cap = plan_.rooms[static_cast<std::size_t>(room)].contentCap;
    // A negative cap means no limit, while a cap of 0 keeps the room bare.
    return cap < 0 || roomContent_[static_cast<std::size_t>(room)] < cap;
}

// Neighbours outside the map are not counted for any test, so at the edge the passable and
// blocking counts add up to less than 4.
int MapGenerator::SideCount(int row, int column, const std::function<bool(int)>& test) const {
    int n = 0;
    for (int k = 0; k < 4; ++k) {
        const int r = row + kSideRow[k];
        const int c = column + kSideColumn[k];
        if (grid_.InBounds(r, c) && test(grid_.At(r, c))) {
            ++n;
        }
    }
    return n;
}

// Looks at the square around the cell, diagonals included, but not at the cell itself. Radius 1
// means the 8 neighbours and radius 2 the 24 cells of a 5 by 5 block.
bool MapGenerator::AnyWithin(int row, int column, int radius,
                             const std::function<bool(int)>& test) const {
    for (int r = row - radius; r <= row + radius; ++r) {
        for (int c = column - radius; c <= column + radius; ++c) {
            if ((r != row || c != column) && grid_.InBounds(r, c) && test(grid_.At(r, c))) {
                return true;
            }
        }
    }
    return false;
}

// Writes the cells first, tests the resulting map and puts everything back if a test fails, so a
// refusal leaves no trace. The cells must lie inside the map and be distinct: the old values are
// restored in list order, and a repeated cell would get back the new code that its second entry
// saved.
bool MapGenerator::TryBlock(const std::vector<Cell>& cells, int code, Lock lock) {
    struct Saved {
        int code;
        Lock lock;
    };
    std::vector<Saved> saved;
    bool opened = false;
    for (const Cell& cell : cells) {
        saved.push_back({grid_.At(cell.row, cell.column), grid_.LockAt(cell.row, cell.column)});
        opened = opened || C::IsPassable(saved.back().code);
        grid_.Set(cell.row, cell.column, code);
        grid_.SetLock(cell.row, cell.column, lock);
    }
    bool ok = true;
    // Only turning a passable cell into a blocking one can cut a path, so other changes skip the
    // search. A single cell gets the cheap ring test first. For several cells the ring of one says
    // nothing about their joint effect, so the whole map is flooded at once.
    if (opened && IsBlocking(code)) {
        if (cells.size() == 1) {
            ok = !grid_.MayDisconnect(cells[0].row, cells[0].column) ||
                 grid_.AllPassableReachable(0, entryColumn_);
        } else {
            ok = grid_.AllPassableReachable(0, entryColumn_);
        }
    }
    // Ore and gold boxes must stay where the hero can strike them.
    for (std::size_t i = 0; ok && i < cells.size(); ++i) {
        // Step -1 is the written cell itself and the others are its neighbours. This catches new
        // loot that would be walled in, such as the middle of a thick vein, as well as older loot
        // whose last open side has just been closed.
        for (int k = -1; ok && k < 4; ++k) {
            const int r = cells[i].row + (k < 0 ? 0 : kSideRow[k]);
            const int c = cells[i].column + (k < 0 ? 0 : kSideColumn[k]);
            if (grid_.InBounds(r, c) && IsLoot(grid_.At(r, c)) &&
                SideCount(r, c, [](int x) { return C::IsPassable(x); }) == 0) {
                ok = false;
            }
        }
    }
    if (!ok) {
        for (std::size_t i = 0; i < cells.size(); ++i) {
            grid_.Set(cells[i].row, cells[i].column, saved[i].code);
            grid_.SetLock(cells[i].row, cells[i].column, saved[i].lock);
        }
    }
    return ok;
}

bool MapGenerator::CheckPlan() {
    long long sum = 0;
    for (const auto& [code, cells] : plan_.counts) {
        sum += cells;
    }
    // The counts have to cover the square exactly. Only then does soil, which no pass corrects,
    // come out right once the other codes do.
    if (sum != static_cast<long long>(plan_.side) * plan_.side) {
        return Fail("the cell counts add up to " + std::to_string(sum));
    }
    // PlaceOres indexes jewelMix by band, so a shorter list would be read past its end.
    if (static_cast<int>(plan_.jewelMix.size()) != BandCount()) {
        return Fail("one jewel mix per band is needed");
    }
    return true;
}

bool MapGenerator::StampFrame() {
    const int n = plan_.side;
    for (int i = 0; i < n; ++i) {
        for (const Cell cell : {Cell{0, i}, Cell{n - 1, i}, Cell{i, 0}, Cell{i, n - 1}}) {
            grid_.Set(cell.row, cell.column, C::Stone);
            grid_.SetLock(cell.row, cell.column, Lock::Fixed);
        }
    }
    // The loop has just put stone on the entry as well, so it is opened afterwards. Set leaves the
    // lock alone, and the entry stays Fixed.
    grid_.Set(0, entryColumn_, C::SoilEmpty);
    return true;
}

// Runs after the frame and replaces its cells, so a fixed row also decides its two edge cells, and
// a fixed row 0 decides what stands at the entry. Each row must give one code per column.
bool MapGenerator::StampFixedRows() {
    for (const auto& [row, text] : plan_.fixedRows) {
        const std::vector<int> codes = ParseRow(text);
        if (static_cast<int>(codes.size()) != plan_.side) {
            return Fail("fixed row " + std::to_string(row) + " has " +
                        std::to_string(codes.size()) + " cells");
        }
        for (int c = 0; c < plan_.side; ++c) {
            grid_.Set(row, c, codes[static_cast<std::size_t>(c)]);
            grid_.SetLock(row, c, Lock::Fixed);
        }
    }
    return true;
}

// A unit may lie on frame stone or on cells that already hold its own code, so a unit drawn in a
// fixed row can be listed here again. Other Fixed cells refuse it. The whole footprint is tested
// before PlaceUnit writes anything.
bool MapGenerator::StampFixedUnits() {
    for (const FixedUnit& unit : plan_.fixedUnits) {
        if (!grid_.FootprintFits(unit.row, unit.column, unit.code)) {
            return Fail("fixed unit at " + std::to_string(unit.row) + "," +
                        std::to_string(unit.column) + " leaves the map");
        }
        for (const Cell& cell : FootprintCells(unit.row, unit.column, unit.code)) {
            const int existing = grid_.At(cell.row, cell.column);
            const bool frame = !grid_.Interior(cell.row, cell.column) && existing == C::Stone;
            if (grid_.LockAt(cell.row, cell.column) == Lock::Fixed && existing != unit.code &&
                !frame) {
                return Fail("fixed unit at " + std::to_string(unit.row) + "," +
                            std::to_string(unit.column) + " overlaps fixed cells");
            }
        }
        grid_.PlaceUnit(unit.row, unit.column, unit.code, Lock::Fixed);
    }
    return true;
}

// Works in three sweeps over all rooms: surrounding walls, then doors, then interiors. Later
// sweeps win, so a door cuts through the wall of a neighbouring room and an interior is not filled
// by one. Fixed cells are left alone throughout. The cells become Keep, which stops walls and
// caves from touching them. Walls and doors take no content, while interiors follow the room's own
// setting.
void MapGenerator::CarveRooms() {
    auto isDoor = [](const Room& room, int r, int c) {
        return std::any_of(room.doors.begin(), room.doors.end(),
                           [&](const Cell& d) { return d.row == r && d.column == c; });
    };
    for (const Room& room : plan_.rooms) {
        if (!room.ring) {
            continue;
        }
        const Rect& in = room.inside;
        for (int r = in.top - 1; r <= in.bottom + 1; ++r) {
            for (int c = in.left - 1; c <= in.right + 1; ++c) {
                const bool edge =
                    r == in.top - 1 || r == in.bottom + 1 || c == in.left - 1 || c == in.right + 1;
                // Only the one-cell ring around the interior is walled, and the room's own doors
                // are left out of it. A ring may reach past the map, hence the bounds check.
                if (!edge || !grid_.InBounds(r, c) || grid_.LockAt(r, c) == Lock::Fixed ||
                    isDoor(room, r, c)) {
                    continue;
                }
                grid_.Set(r, c, C::Stone);
                grid_.SetLock(r, c, Lock::Keep);
                grid_.SetAllowsContent(r, c, false);
            }
        }
    }
    for (const Room& room : plan_.rooms) {
        for (const Cell& door : room.doors) {
            if (grid_.InBounds(door.row, door.column) &&
                grid_.LockAt(door.row, door.column) != Lock::Fixed) {
                grid_.Set(door.row, door.column, C::Soil);
                grid_.SetLock(door.row, door.column, Lock::Keep);
                grid_.SetAllowsContent(door.row, door.column, false);
            }
        }
    }
    for (std::size_t i = 0; i < plan_.rooms.size(); ++i) {
        const Room& room = plan_.rooms[i];
        const Rect& in = room.inside;
        for (int r = in.top; r <= in.bottom; ++r) {
            for (int c = in.left; c <= in.right; ++c) {
                // If rooms overlap, a shared cell belongs to the one listed last, and that room's
                // cap applies to it.
                roomOf_[static_cast<std::size_t>(r * plan_.side + c)] = static_cast<int>(i);
                if (grid_.LockAt(r, c) == Lock::Fixed) {
                    continue;
                }
                grid_.Set(r, c, C::Empty);
                grid_.SetLock(r, c, Lock::Keep);
                grid_.SetAllowsContent(r, c, room.content);
            }
        }
    }
}

// Has to follow CarveRooms, whose cells it may reopen, and come before the passes that build. Once
// Fixed, these cells stay empty, because later passes change only Free cells or Keep cells that
// allow content.
void MapGenerator::KeepVolleyCells() {
    for (const Cell& cell : plan_.keepEmpty) {
        if (grid_.LockAt(cell.row, cell.column) == Lock::Fixed) {
            continue;
        }
        grid_.Set(cell.row, cell.column, C::Empty);
        grid_.SetLock(cell.row, cell.column, Lock::Fixed);
    }
}

// Sets each shooter together with a lane of empty cells in front of it. What a band cannot take is
// added to the need of the next deeper one. Shooters come before walls and caves because they need
// Free soil for themselves and unlocked cells for the lane.
bool MapGenerator::PlaceShooters() {
    for (int code = C::TopFireShooter; code <= C::RightArrowShooter; ++code) {
        const int count = Remaining(code);
        if (count <= 0) {
            continue;
        }
        const auto step = C::Facing(code);
        const std::vector<int> perBand = SplitByBands(count, kBiasHazard);
        int carry = 0;
        for (int pass = 0; pass < 2; ++pass) {
            for (int b = 0; b < BandCount(); ++b) {
                int need = pass == 0 ? perBand[static_cast<std::size_t>(b)] + carry : carry;
                if (pass == 0) {
                    carry = 0;
                }
                std::vector<Cell> candidates;
                for (int r = std::max(1, bandTop_[static_cast<std::size_t>(b)]);
                     r <= std::min(plan_.side - 2, bandBottom_[static_cast<std::size_t>(b)]); ++r) {
                    for (int c = 1; c < plan_.side - 1; ++c) {
                        if (IsFreeSoil(r, c)) {
                            candidates.push_back({r, c});
                        }
                    }
                }
                rng_.Shuffle(candidates);
                for (const Cell& at : candidates) {
                    if (need == 0) {
                        break;
                    }
                    // The candidates were collected before any shooter of this band was set, so a
                    // cell may since have become a lane or come too close to another shooter.
                    if (!IsFreeSoil(at.row, at.column) ||
                        AnyWithin(at.row, at.column, 2, [](int x) { return C::IsShooter(x); })) {
                        continue;
                    }
                    // Fire shooters get the two cells that Validate later requires to lie inside
                    // the map. Arrow lanes vary in length with the plan's style.
                    const int lane = C::IsFireShooter(code) ? 2
                                                            : rng_.Range(plan_.style.arrowLaneMin,
                                                                         plan_.style.arrowLaneMax);
                    std::vector<Cell> laneCells;
                    bool fits = true;
                    for (int k = 1; k <= lane && fits; ++k) {
                        const int r = at.row + step.dRow * k;
                        const int c = at.column + step.dColumn * k;
                        // The lane must be Free, which keeps it out of rooms, kept cells and the
                        // lanes of other shooters.
                        fits = grid_.InBounds(r, c) && grid_.Interior(r, c) &&
                               grid_.LockAt(r, c) == Lock::Free && !InQuietZone(r, c) &&
                               (grid_.At(r, c) == C::Soil || grid_.At(r, c) == C::Empty);
                        laneCells.push_back({r, c});
                    }
                    if (!fits) {
                        continue;
                    }
                    std::vector<int> laneCodes;
                    // The lane is opened and locked so that no wall or content can later stand in
                    // it. The old codes are remembered in case the shooter itself is refused.
                    for (const Cell& cell : laneCells) {
                        laneCodes.push_back(grid_.At(cell.row, cell.column));
                        grid_.Set(cell.row, cell.column, C::Empty);
                        grid_.SetLock(cell.row, cell.column, Lock::Fixed);
                    }
                    if (TryBlock({at}, code, Lock::Fixed)) {
                        --need;
                        continue;
                    }
                    for (std::size_t i = 0; i < laneCells.size(); ++i) {
                        grid_.Set(laneCells[i].row, laneCells[i].column, laneCodes[i]);
                        // Free is the right lock to put back, since the fit test accepted no
                        // other.
                        grid_.SetLock(laneCells[i].row, laneCells[i].column, Lock::Free);
                    }
                }
                carry += need;
            }
            if (carry == 0) {
                break;
            }
        }
        if (carry > 0) {
            return Fail("no room for " + std::to_string(carry) + " of shooter " +
                        std::to_string(code));
        }
    }
    return true;
}

// Builds with 97 percent of the missing stone and leaves the rest to BalanceStone. With 1000 cells
// missing the budget is 970. At a vertical share of 20 and a boulder share of 10, the strata may
// take 679 and the vertical walls 194, and the boulders fill up whatever is still open. The stone
// stays Free so that balancing can take it away again.
void MapGenerator::BuildWalls() {
    const Style& s = plan_.style;
    const int n = plan_.side;
    const int budget = Remaining(C::Stone) * 97 / 100;
    if (budget <= 0) {
        return;
    }
    const int strataBudget = budget * (100 - s.verticalShare - s.boulderShare) / 100;
    const int verticalBudget = budget * s.verticalShare / 100;
    int placed = 0;

    // Drops the cells that are no longer free soil and tries the others as one piece. The placed
    // count grows only by cells that were really set, so the budgets below follow the map and not
    // the attempts.
    auto placeCells = [&](const std::vector<Cell>& raw) {
        std::vector<Cell> cells;
        for (const Cell& cell : raw) {
            if (IsFreeSoil(cell.row, cell.column)) {
                cells.push_back(cell);
            }
        }
        if (cells.empty()) {
            return;
        }
        if (TryBlock(cells, C::Stone, Lock::Free)) {
            placed += static_cast<int>(cells.size());
            return;
        }
        // A whole run would cut the map in two: keep what can stand alone.
        for (const Cell& cell : cells) {
            if (TryBlock({cell}, C::Stone, Lock::Free)) {
                ++placed;
            }
        }
    };

    // Strata: broken horizontal walls that wander a little up and down. The
    // stone is shared out evenly over the strata, so that the deep rows are
    // as walled as the top ones; each stratum keeps a random choice of its
    // runs.
    std::vector<int> strataRows;
    // The spacing has to stay larger than the jitter, or the row would not move forward. With a
    // spacing of 6 and a jitter of 1, each stratum lies 5 to 7 rows below the last.
    for (int row = std::max(4, s.strataSpacing); row < n - 3;
         row += s.strataSpacing + rng_.Range(-s.strataJitter, s.strataJitter)) {
        strataRows.push_back(row);
    }
    for (std::size_t i = 0; i < strataRows.size(); ++i) {
        const int row = strataRows[i];
        // The share is worked out anew from what is left. With 650 cells for 10 strata the first
        // gets 65; if it manages only 45, the next is offered 605 / 9 = 67.
        const int share = (strataBudget - placed) / static_cast<int>(strataRows.size() - i);
        std::vector<std::vector<Cell>> runs;
        int column = 1 + rng_.Below(s.gapMax + 1);
        int current = row;
        while (column < n - 1) {
            const int run = rng_.Range(s.runMin, s.runMax);
            std::vector<Cell> cells;
            for (int k = 0; k < run && column < n - 1; ++k, ++column) {
                if (k > 0 && rng_.Chance(20)) {
                    // A stratum stays within two rows of its base row and clear of the rows next
                    // to the frame.
                    const int next = std::clamp(current + (rng_.Chance(50) ? -1 : 1),
                                                std::max(2, row - 2), std::min(n - 3, row + 2));
                    if (next != current) {
                        // When the wall changes height, this extra cell at the new height closes
                        // the corner. Without it the two parts would touch only diagonally.
                        cells.push_back({next, column - 1});
                        current = next;
                    }
                }
                cells.push_back({current, column});
            }
            runs.push_back(std::move(cells));
            column += rng_.Range(s.gapMin, s.gapMax);
        }
        // Runs are taken in random order until the goal is met, so the gaps fall anywhere and not
        // just at the right end. The last run may overshoot, which lowers the share of the
        // following strata.
        rng_.Shuffle(runs);
        const int goal = placed + share;
        for (const auto& run : runs) {
            if (placed >= goal) {
                break;
            }
            placeCells(run);
        }
    }

    // Vertical walls hanging between the strata.
    const int verticalEnd = placed + verticalBudget;
    // Random picks often hit taken cells, so the attempts are limited. Stone that finds no place
    // here is left for the boulders and BalanceStone.
    for (int attempt = 0; attempt < 4000 && placed < verticalEnd && placed < budget; ++attempt) {
        const int r = rng_.Range(3, n - 4);
        const int c = rng_.Range(1, n - 2);
        if (!IsFreeSoil(r, c)) {
            continue;
        }
        std::vector<Cell> cells;
        const int length = rng_.Range(s.verticalMin, s.verticalMax);
        // The wall is cut off above the frame. Cells that cross a stratum are filtered out by
        // placeCells.
        for (int k = 0; k < length && r + k < n - 1; ++k) {
            cells.push_back({r + k, c});
        }
        placeCells(cells);
    }

    // Loose boulders for the rest.
    for (int attempt = 0; attempt < 8000 && placed < budget; ++attempt) {
        const int r = rng_.Range(2, n - 3);
        const int c = rng_.Range(1, n - 2);
        if (!IsFreeSoil(r, c)) {
            continue;
        }
        std::vector<Cell> cells{{r, c}};
        // The size is cut to the rest of the budget, so boulders never exceed it.
        const int size = std::min(rng_.Range(s.boulderMin, s.boulderMax), budget - placed);
        for (int grow = 0; grow < 20 && static_cast<int>(cells.size()) < size; ++grow) {
            const Cell from =
                cells[static_cast<std::size_t>(rng_.Below(static_cast<int>(cells.size())))];
            const int k = rng_.Below(4);
            const Cell next{from.row + kSideRow[k], from.column + kSideColumn[k]};
            // The boulder is not written until it is complete, so IsFreeSoil still accepts its own
            // cells, and repeats must be caught here for TryBlock.
            const bool known = std::any_of(cells.begin(), cells.end(), [&](const Cell& x) {
                return x.row == next.row && x.column == next.column;
            });
            if (!known && IsFreeSoil(next.row, next.column)) {
                cells.push_back(next);
            }
        }
        placeCells(cells);
    }
}

// Opens patches of soil into caves that stay Free. Soil and empty cells are both passable, so no
// reachability test is needed. Whatever the attempts leave over or missing is evened out by
// BalanceEmpty.
void MapGenerator::CarveCaves() {
    const Style& s = plan_.style;
    const int n = plan_.side;
    auto share = [&](int code, int percent) {
        return std::max(0, Remaining(code)) * percent / 100;
    };
    // Content that will stand on cave cells later, so the caves are dug a
    // little larger than the empty cells they must leave.
    const int expected = share(C::Mummy, s.walkerInCave) + share(C::Skeleton, s.walkerInCave) +
                         share(C::Zombie, s.walkerInCave) + share(C::Skull, s.walkerInCave) +
                         share(C::Water, 60) + share(C::Trap, 80) + share(C::Coffin, 50) +
                         share(C::Column, 70) + share(C::Mimic, 30) + share(C::Box, 30) +
                         share(C::RewardBox, 30);
    // Content replaces the empty cell it stands on. If 50 mummies are missing and walkerInCave is
    // 60, 30 of them are expected in caves, so 30 more cells are dug.
    int budget = Remaining(C::Empty) + expected;
    for (int attempt = 0; attempt < 20000 && budget > 0; ++attempt) {
        const int r = rng_.Range(2, n - 3);
        const int c = rng_.Range(1, n - 2);
        if (!IsFreeSoil(r, c)) {
            continue;
        }
        const int size = std::min(rng_.Range(s.caveMin, s.caveMax), budget);
        std::vector<Cell> cave{{r, c}};
        grid_.Set(r, c, C::Empty);
        // Each cell is written as soon as it is added, so IsFreeSoil rejects the cave's own cells
        // and no list of known cells is needed. The limit of 8 tries per cell ends caves that are
        // boxed in.
        for (int grow = 0; grow < size * 8 && static_cast<int>(cave.size()) < size; ++grow) {
            const Cell from =
                cave[static_cast<std::size_t>(rng_.Below(static_cast<int>(cave.size())))];
            const int k = rng_.Below(4);
            const int nr = from.row + kSideRow[k];
            const int nc = from.column + kSideColumn[k];
            if (IsFreeSoil(nr, nc)) {
                grid_.Set(nr, nc, C::Empty);
                cave.push_back({nr, nc});
            }
        }
        budget -= static_cast<int>(cave.size());
    }
}

// Content that the hero can pass or open replaces a passable cell with another, so it is written
// without a test. Blocking content goes through TryBlock and may be refused. The tier function
// must already have approved the whole footprint.
bool MapGenerator::TryPlace(int code, int row, int column) {
    const std::vector<Cell> cells = FootprintCells(row, column, code);
    if (C::IsPassable(code)) {
        for (const Cell& cell : cells) {
            grid_.Set(cell.row, cell.column, code);
            grid_.SetLock(cell.row, cell.column, Lock::Fixed);
        }
    } else if (!TryBlock(cells, code, Lock::Fixed)) {
        return false;
    }
    // Only the anchor's room is charged, and only by one, however many cells the unit covers.
    const int room = roomOf_[static_cast<std::size_t>(row * plan_.side + column)];
    if (room >= 0) {
        ++roomContent_[static_cast<std::size_t>(room)];
    }
    return true;
}

// Places up to need units whose top-left cell lies in the band and returns how many it managed. A
// tier function grades each cell, 0 being the best, 3 the last resort and a negative value unfit.
// Cells are collected in one bucket per grade, and each new unit starts looking again from the
// best bucket.
int MapGenerator::PlaceInBand(int code, int band, int need, const Tier& tier) {
    const auto size = C::Footprint(code);
    const int top = std::max(1, bandTop_[static_cast<std::size_t>(band)]);
    // Only the anchor is tied to the band, so a tall unit may reach into the next one. The limit
    // keeps the footprint off the frame: with side 16 a unit two cells high starts at row 13 at
    // the latest.
    const int bottom =
        std::min(plan_.side - 1 - size.height, bandBottom_[static_cast<std::size_t>(band)]);
    std::array<std::vector<Cell>, 4> buckets;
    std::vector<Cell> kin;  // placed items of the same group, to keep away from
    const int group = SpreadGroup(code);
    for (int r = 0; r < plan_.side; ++r) {
        for (int c = 0; c < plan_.side; ++c) {
            // Kin are gathered from the whole map and not just this band, so units also keep apart
            // across a band border.
            if (group != 0 && SpreadGroup(grid_.At(r, c)) == group) {
                kin.push_back({r, c});
            }
            if (r >= top && r <= bottom && c >= 1 && c <= plan_.side - 1 - size.width) {
                const int t = tier(r, c);
                if (t >= 0 && t < 4) {
                    buckets[static_cast<std::size_t>(t)].push_back({r, c});
                }
            }
        }
    }
    const auto spacing = [&kin](const Cell& cell) {
        // Distances are squared, which is enough for comparing them. Without kin every candidate
        // gets the same huge value, and the first sample wins.
        long long nearest = 1LL << 40;
        for (const Cell& k : kin) {
            const long long dr = k.row - cell.row;
            const long long dc = k.column - cell.column;
            nearest = std::min(nearest, dr * dr + dc * dc);
        }
        return nearest;
    };
    int placed = 0;
    while (placed < need) {
        bool done = false;
        for (int t = 0; t < 4 && !done; ++t) {
            auto& bucket = buckets[static_cast<std::size_t>(t)];
            // Best of a few random candidates: the one farthest from its
            // kin, which spreads each kind evenly instead of in clumps.
            while (!bucket.empty() && !done) {
                int best = -1;
                long long bestSpacing = -1;
                for (int sample = 0; sample < 8 && !bucket.empty();) {
                    const int index = rng_.Below(static_cast<int>(bucket.size()));
                    const Cell cell = bucket[static_cast<std::size_t>(index)];
                    // Units placed since the scan can spoil a cell or lower its grade. Such cells
                    // are dropped from the bucket, and only usable ones count toward the eight
                    // samples.
                    const int now = tier(cell.row, cell.column);
                    if (now < 0 || now > t) {
                        bucket[static_cast<std::size_t>(index)] = bucket.back();
                        bucket.pop_back();
                        // Removal moves the last cell into the gap. If the best so far was that
                        // last cell, its index must follow: with 10 cells, best 9 and a removal at
                        // 3, the best is now at 3.
                        if (best == static_cast<int>(bucket.size())) {
                            best = index;
                        }
                        continue;
                    }
                    const long long room = spacing(cell);
                    if (room > bestSpacing) {
                        bestSpacing = room;
                        best = index;
                    }
                    ++sample;
                }
                if (best < 0) {
                    break;
                }
                const Cell cell = bucket[static_cast<std::size_t>(best)];
                // The chosen cell leaves the bucket before it is tried, so a refused cell is not
                // offered again and the loop comes to an end.
                bucket[static_cast<std::size_t>(best)] = bucket.back();
                bucket.pop_back();
                if (TryPlace(code, cell.row, cell.column)) {
                    kin.push_back(cell);
                    ++placed;
                    done = true;
                }
            }
        }
        if (!done) {
            break;
        }
    }
    return placed;
}

// The count is in cells and is turned into units first: 12 coffin cells are 6 coffins. The bands
// are filled from the top, each shortfall moving to the next deeper band. What is still left at
// the bottom is offered to the bands once more on the way up, and only then does the pass fail.
bool MapGenerator::PlaceSpread(int code, int count, int bias, const Tier& tier) {
    if (count <= 0) {
        return true;
    }
    const auto size = C::Footprint(code);
    const int cells = size.width * size.height;
    const std::vector<int> perBand = SplitByBands(count / cells, bias);
    int carry = 0;
    for (int b = 0; b < BandCount(); ++b) {
        const int need = perBand[static_cast<std::size_t>(b)] + carry;
        carry = need - PlaceInBand(code, b, need, tier);
    }
    for (int b = BandCount() - 1; b >= 0 && carry > 0; --b) {
        carry -= PlaceInBand(code, b, carry, tier);
    }
    if (carry > 0) {
        return Fail("no room for " + std::to_string(carry) + " of " + std::to_string(code));
    }
    return true;
}

// Places each ore in veins of one to four cells of Free soil, starting beside stone where
// possible. The plan's jewel mix sets how each ore is shared among the bands.
bool MapGenerator::PlaceOres() {
    for (int code = C::RubyOre; code <= C::OpalOre; ++code) {
        const int count = Remaining(code);
        if (count <= 0) {
            continue;
        }
        const auto jewel = static_cast<std::size_t>(code - C::RubyOre);
        std::vector<long long> weights;
        for (int b = 0; b < BandCount(); ++b) {
            const int rows = bandBottom_[static_cast<std::size_t>(b)] -
                             bandTop_[static_cast<std::size_t>(b)] + 1;
            // For bands of 4, 3 and 9 rows and a mix of 0, 10 and 30 the weights are 0, 30 and
            // 270, so 20 ore cells split into 0, 2 and 18.
            weights.push_back(static_cast<long long>(rows) *
                              plan_.jewelMix[static_cast<std::size_t>(b)][jewel]);
        }
        std::vector<int> perBand = SplitByWeights(count, weights);
        // An ore that the mix gives to no band gets only zero shares although its cells are still
        // owed, so it is spread by band height.
        if (std::all_of(perBand.begin(), perBand.end(), [](int x) { return x == 0; })) {
            perBand = SplitByBands(count, kBiasEven);
        }
        int carry = 0;
        for (int pass = 0; pass < 2; ++pass) {
            for (int b = 0; b < BandCount(); ++b) {
                // In the first sweep a band gets its share plus what the band above could not
                // place. The second sweep carries only the rest from the bottom band back to the
                // top and down again.
                int left = pass == 0 ? perBand[static_cast<std::size_t>(b)] + carry : carry;
                carry = 0;
                std::array<std::vector<Cell>, 2> seeds;
                for (int r = std::max(2, bandTop_[static_cast<std::size_t>(b)]);
                     r <= std::min(plan_.side - 3, bandBottom_[static_cast<std::size_t>(b)]); ++r) {
                    for (int c = 1; c < plan_.side - 1; ++c) {
                        if (IsFreeSoil(r, c)) {
                            const bool byStone =
                                SideCount(r, c, [](int x) { return x == C::Stone; }) > 0;
                            seeds[byStone ? 0 : 1].push_back({r, c});
                        }
                    }
                }
                for (auto& list : seeds) {
                    rng_.Shuffle(list);
                    for (const Cell& seed : list) {
                        if (left == 0) {
                            break;
                        }
                        // Earlier veins may have used the cell. A seed must also not touch other
                        // ore, even diagonally, which keeps most veins apart, though their later
                        // growth is not tested for this.
                        if (!IsFreeSoil(seed.row, seed.column) ||
                            AnyWithin(seed.row, seed.column, 1,
                                      [](int x) { return C::IsOre(x); })) {
                            continue;
                        }
                        // Capped at what is left, so the last vein cannot exceed the count.
                        const int size = std::min(left, rng_.Range(1, 4));
                        std::vector<Cell> vein{seed};
                        for (int grow = 0; grow < 24 && static_cast<int>(vein.size()) < size;
                             ++grow) {
                            const Cell from = vein[static_cast<std::size_t>(
                                rng_.Below(static_cast<int>(vein.size())))];
                            const int k = rng_.Below(4);
                            const Cell next{from.row + kSideRow[k], from.column + kSideColumn[k]};
                            const bool known =
                                std::any_of(vein.begin(), vein.end(), [&](const Cell& x) {
                                    return x.row == next.row && x.column == next.column;
                                });
                            if (!known && IsFreeSoil(next.row, next.column)) {
                                vein.push_back(next);
                            }
                        }
                        // The vein is accepted or refused as a whole. After a refusal the need is
                        // unchanged and the next seed is tried.
                        if (TryBlock(vein, code, Lock::Fixed)) {
                            left -= static_cast<int>(vein.size());
                        }
                    }
                }
                carry += left;
            }
            if (carry == 0) {
                break;
            }
        }
        if (carry > 0) {
            return Fail("no room for " + std::to_string(carry) + " ore " + std::to_string(code));
        }
    }
    return true;
}

// Defines one tier function per kind of content and hands it to PlaceSpread with the cells still
// missing. The functions read the live grid, so each unit that is placed changes the answers for
// the next.
bool MapGenerator::PlaceContent() {
    const auto isEmpty = [](int x) { return x == C::Empty; };
    const auto isPassable = [](int x) { return C::IsPassable(x); };
    const auto isBlocking = [](int x) { return IsBlocking(x); };
    const auto isMonster = [](int x) { return C::IsMonster(x); };
    const auto isBoxLike = [](int x) { return IsBoxLike(x); };
    const auto emptyAt = [this](int r, int c) { return IsContentCell(r, c, C::Empty); };
    const auto soilAt = [this](int r, int c) { return IsContentCell(r, c, C::Soil); };
    // Authored rooms get their share of content, but after the caves.
    const auto inRoom = [this](int r, int c) { return grid_.LockAt(r, c) == Lock::Keep; };
    // With the entry at column 7 this covers rows 0 to 4 and columns 3 to 11. Boxes, reward boxes,
    // springs and ores do not ask it and may lie close to the start.
    const auto nearEntry = [this](int r, int c) {
        return r <= 4 && c >= entryColumn_ - 4 && c <= entryColumn_ + 4;
    };

    // Pillars stand in the open, two cells high, never touching another.
    const Tier column = [&](int r, int c) {
        const auto noPillar = [&](int rr) {
            return !AnyWithin(rr, c, 1, [](int x) { return x == C::Column; });
        };
        if (!noPillar(r) || !noPillar(r + 1) || nearEntry(r, c)) {
            return -1;
        }
        if (emptyAt(r, c) && emptyAt(r + 1, c)) {
            // Best is a spot with empty cells left and right of both halves, so that the hero can
            // pass on either side. The neighbours can be read directly because emptyAt accepts
            // interior cells only.
            const bool hall = grid_.At(r, c - 1) == C::Empty && grid_.At(r, c + 1) == C::Empty &&
                              grid_.At(r + 1, c - 1) == C::Empty &&
                              grid_.At(r + 1, c + 1) == C::Empty;
            return hall ? 0 : 1;
        }
        // In soil a pillar has to lean against something that blocks.
        if (soilAt(r, c) && soilAt(r + 1, c) &&
            SideCount(r, c, isBlocking) + SideCount(r + 1, c, isBlocking) > 0) {
            return 2;
        }
        return -1;
    };
    // Coffins lie in the caves, or wait in the soil beside one.
    const Tier coffin = [&](int r, int c) {
        const auto clear = [&](int cc) {
            return !AnyWithin(r, cc, 1, [](int x) { return x == C::Coffin; }) &&
                   !AnyWithin(r, cc, 1, isMonster);
        };
        if (!clear(c) || !clear(c + 1) || nearEntry(r, c)) {
            return -1;
        }
        if (emptyAt(r, c) && emptyAt(r, c + 1)) {
            return 0;
        }
        if (soilAt(r, c) && soilAt(r, c + 1)) {
            return SideCount(r, c, isEmpty) + SideCount(r, c + 1, isEmpty) > 0 ? 1 : 2;
        }
        return -1;
    };
    // Gold boxes are tucked into niches of the walls.
    const Tier goldBox = [&](int r, int c) {
        if (nearEntry(r, c) || AnyWithin(r, c, 1, isBoxLike)) {
            return -1;
        }
        // A gold box is opened from beside it, so a spot without a passable side is useless. The
        // best spot is soil with at least two blocked sides, then cave floor by a wall, then any
        // soil with an open side.
        const int open = SideCount(r, c, isPassable);
        if (soilAt(r, c) && SideCount(r, c, isBlocking) >= 2 && open >= 1) {
            return 0;
        }
        if (emptyAt(r, c) && SideCount(r, c, isBlocking) >= 1 && open >= 2) {
            return 1;
        }
        return soilAt(r, c) && open >= 1 ? 2 : -1;
    };
    // Floor traps sit on open floor that the hero has to cross.
    const Tier trap = [&](int r, int c) {
        const int room = roomOf_[static_cast<std::size_t>(r * plan_.side + c)];
        if (room >= 0 && !plan_.rooms[static_cast<std::size_t>(room)].traps) {
            return -1;
        }
        if (nearEntry(r, c) ||
            AnyWithin(r, c, 2, [](int x) { return x == C::Trap || C::IsShooter(x); })) {
            return -1;
        }
        // Traps count as blocking cells, so two passable sides put one on a way through, while
        // TryBlock still refuses it where it would close the only way. Caves grade above rooms, so
        // rooms fill up later.
        if (emptyAt(r, c) && SideCount(r, c, isPassable) >= 2) {
            return inRoom(r, c) ? 1 : 0;
        }
        if (soilAt(r, c) && SideCount(r, c, isEmpty) >= 1) {
            return 2;
        }
        return -1;
    };
    const Tier walkerInCave = [&](int r, int c) {
        if (nearEntry(r, c) || AnyWithin(r, c, 1, isMonster)) {
            return -1;
        }
        if (emptyAt(r, c)) {
            return inRoom(r, c) ? 1 : 0;
        }
        // Soil that touches a cave is as good as room floor, and fully buried soil is the last
        // choice.
        if (soilAt(r, c)) {
            return SideCount(r, c, isEmpty) > 0 ? 1 : 2;
        }
        return -1;
    };
    const Tier walkerInSoil = [&](int r, int c) {
        if (nearEntry(r, c) || AnyWithin(r, c, 1, isMonster)) {
            return -1;
        }
        // The reverse of the cave order: buried soil first, soil at a cave next, open floor last.
        if (soilAt(r, c)) {
            return SideCount(r, c, isEmpty) > 0 ? 1 : 0;
        }
        return emptyAt(r, c) ? 2 : -1;
    };
    const Tier box = [&](int r, int c) {
        if (AnyWithin(r, c, 1, isBoxLike)) {
            return -1;
        }
        if (soilAt(r, c)) {
            // Soil at the edge of a cave comes first, then open floor, then buried soil.
            return SideCount(r, c, isEmpty) > 0 ? 0 : 2;
        }
        return emptyAt(r, c) ? 1 : -1;
    };
    // A mimic likes to sit beside a real box.
    const Tier mimic = [&](int r, int c) {
        if (nearEntry(r, c) || AnyWithin(r, c, 1, isMonster) ||
            AnyWithin(r, c, 2, [](int x) { return x == C::Mimic; })) {
            return -1;
        }
        // This has to come before the call to box, which turns down every cell with a box next to
        // it.
        if ((soilAt(r, c) || emptyAt(r, c)) && SideCount(r, c, [](int x) { return x == C::Box; })) {
            return 0;
        }
        const int asBox = box(r, c);
        // Without a real box at its side a mimic uses the box grades moved down by one, so 0, 1
        // and 2 become 1, 2 and 3.
        return asBox < 0 ? -1 : std::min(3, asBox + 1);
    };
    // Reward boxes are the treasure of the chambers.
    const Tier rewardBox = [&](int r, int c) {
        if (AnyWithin(r, c, 1, isBoxLike) ||
            AnyWithin(r, c, 6, [](int x) { return x == C::RewardBox; })) {
            return -1;
        }
        // Unlike the walkers and traps, reward boxes prefer room floor to open caves.
        if (emptyAt(r, c) && grid_.LockAt(r, c) == Lock::Keep) {
            return 0;
        }
        if (emptyAt(r, c)) {
            return 1;
        }
        return soilAt(r, c) && SideCount(r, c, isBlocking) > 0 ? 2 : -1;
    };
    // Springs are spread out so that a heal is never far away.
    const Tier water = [&](int r, int c) {
        if (AnyWithin(r, c, 4, [](int x) { return x == C::Water; })) {
            return -1;
        }
        if (emptyAt(r, c)) {
            return 0;
        }
        if (soilAt(r, c)) {
            return SideCount(r, c, isEmpty) > 0 ? 1 : 2;
        }
        return -1;
    };

    // Placed units are Fixed, so the kinds that come first have the widest choice. Pillars, ores,
    // gold boxes and traps, which can fail the reachability test, go in before the walkers, boxes
    // and springs, which cannot.
    if (!PlaceSpread(C::Column, Remaining(C::Column), kBiasEven, column) ||
        !PlaceSpread(C::Coffin, Remaining(C::Coffin), kBiasCoffin, coffin) || !PlaceOres() ||
        !PlaceSpread(C::GoldBox, Remaining(C::GoldBox), kBiasTreasure, goldBox) ||
        !PlaceSpread(C::Trap, Remaining(C::Trap), kBiasHazard, trap)) {
        return false;
    }
    const std::pair<int, int> walkers[] = {{C::Skull, kBiasSkull},
                                           {C::Zombie, kBiasZombie},
                                           {C::Skeleton, kBiasSkeleton},
                                           {C::Mummy, kBiasMummy}};
    for (const auto& [code, bias] : walkers) {
        const int count = Remaining(code);
        // The soil part is the rest after rounding down, so no walker is lost: 50 walkers at 65
        // percent make 32 in caves and 18 in soil.
        const int inCave = count * plan_.style.walkerInCave / 100;
        if (!PlaceSpread(code, inCave, bias, walkerInCave) ||
            !PlaceSpread(code, count - inCave, bias, walkerInSoil)) {
            return false;
        }
    }
    // Mimics must follow the boxes, since their best grade depends on boxes that are already
    // there.
    return PlaceSpread(C::Box, Remaining(C::Box), kBiasEven, box) &&
           PlaceSpread(C::Mimic, Remaining(C::Mimic), kBiasMimic, mimic) &&
           PlaceSpread(C::RewardBox, Remaining(C::RewardBox), kBiasTreasure, rewardBox) &&
           PlaceSpread(C::Water, Remaining(C::Water), kBiasEven, water);
}

// Brings the stone count to the plan by trading it against Free soil, in whichever direction is
// needed.
bool MapGenerator::BalanceStone() {
    const auto isStone = [](int x) { return x == C::Stone; };
    for (int round = 0; Remaining(C::Stone) > 0; ++round) {
        // Thicken the walls where that keeps every cell reachable.
        std::array<std::vector<Cell>, 2> candidates;
        for (int r = 2; r < plan_.side - 2; ++r) {
            for (int c = 1; c < plan_.side - 1; ++c) {
                if (IsFreeSoil(r, c)) {
                    const int stones = SideCount(r, c, isStone);
                    if (stones > 0) {
                        // Soil with stone on two or more sides is filled first, which closes
                        // notches before walls grow outward.
                        candidates[stones >= 2 ? 0 : 1].push_back({r, c});
                    }
                }
            }
        }
        const int before = grid_.Count(C::Stone);
        for (auto& list : candidates) {
            rng_.Shuffle(list);
            for (const Cell& cell : list) {
                if (Remaining(C::Stone) <= 0) {
                    break;
                }
                if (IsFreeSoil(cell.row, cell.column)) {
                    TryBlock({cell}, C::Stone, Lock::Free);
                }
            }
        }
        // New stone gives further soil cells a stone neighbour, so the candidates are collected
        // again each round. A round that adds nothing would only repeat itself and ends in
        // failure.
        if (grid_.Count(C::Stone) == before || round > 50) {
            return Fail("cannot add " + std::to_string(Remaining(C::Stone)) + " stone");
        }
    }
    while (Remaining(C::Stone) < 0) {
        // Wear away the loose ends of the walls first.
        Cell best{-1, -1};
        int bestStones = 5;
        std::vector<Cell> tied;
        for (int r = 1; r < plan_.side - 1; ++r) {
            for (int c = 1; c < plan_.side - 1; ++c) {
                // Only Free stone may go. The frame and fixed units are Fixed and room walls are
                // Keep, so if these alone exceed the plan the pass fails.
                if (grid_.At(r, c) != C::Stone || grid_.LockAt(r, c) != Lock::Free) {
                    continue;
                }
                const int stones = SideCount(r, c, isStone);
                // The starting value of 5 is above the possible maximum of 4, so the first stone
                // found always counts. All cells that tie for the fewest stone neighbours are
                // collected, and the counts are taken anew after each batch.
                if (stones < bestStones) {
                    bestStones = stones;
                    tied.clear();
                }
                if (stones == bestStones) {
                    tied.push_back({r, c});
                }
            }
        }
        if (tied.empty()) {
            return Fail("too much fixed stone");
        }
        rng_.Shuffle(tied);
        const int take = std::min(static_cast<int>(tied.size()), -Remaining(C::Stone));
        for (int i = 0; i < take; ++i) {
            best = tied[static_cast<std::size_t>(i)];
            grid_.Set(best.row, best.column, C::Soil);
        }
    }
    return true;
}

// Corrects the last count by trading soil against cave floor. Both are passable, so no path can be
// cut and plain Set is enough. With stone and content already settled, the soil count then falls
// into place.
bool MapGenerator::BalanceEmpty() {
    const auto caveCell = [this](int r, int c) {
        return grid_.InBounds(r, c) && grid_.At(r, c) == C::Empty &&
               grid_.LockAt(r, c) == Lock::Free;
    };
    while (Remaining(C::Empty) > 0) {
        // Widen the caves, rounding them off where they are most open.
        std::array<std::vector<Cell>, 3> candidates;
        for (int r = 2; r < plan_.side - 2; ++r) {
            for (int c = 1; c < plan_.side - 1; ++c) {
                if (!IsFreeSoil(r, c)) {
                    continue;
                }
                int caves = 0;
                for (int k = 0; k < 4; ++k) {
                    caves += caveCell(r + kSideRow[k], c + kSideColumn[k]) ? 1 : 0;
                }
                if (caves >= 2) {
                    candidates[0].push_back({r, c});
                } else if (caves == 1) {
                    candidates[1].push_back({r, c});
                } else {
                    candidates[2].push_back({r, c});
                }
            }
        }
        const std::size_t tier = !candidates[0].empty() ? 0 : (!candidates[1].empty() ? 1 : 2);
        if (candidates[tier].empty()) {
            return Fail("no soil left to open");
        }
        rng_.Shuffle(candidates[tier]);
        // At most eight cells are opened before the neighbours are counted again, so the rounding
        // follows the new shape. If no soil touches a cave, a single cell is opened, and later
        // rounds can grow from it.
        const int take = std::min(static_cast<int>(candidates[tier].size()),
                                  std::max(1, std::min(Remaining(C::Empty), tier == 2 ? 1 : 8)));
        for (int i = 0; i < take; ++i) {
            const Cell cell = candidates[tier][static_cast<std::size_t>(i)];
            grid_.Set(cell.row, cell.column, C::Empty);
        }
    }
    while (Remaining(C::Empty) < 0) {
        // Fill the dead-end tips of the caves back with soil.
        std::vector<Cell> tips;
        int fewest = 5;
        for (int r = 1; r < plan_.side - 1; ++r) {
            for (int c = 1; c < plan_.side - 1; ++c) {
                if (!caveCell(r, c)) {
                    continue;
                }
                // The tips are the cells with the fewest empty sides. Filling these first shortens
                // the caves from their ends and tends not to split them.
                const int open = SideCount(r, c, [](int x) { return x == C::Empty; });
                if (open < fewest) {
                    fewest = open;
                    tips.clear();
                }
                if (open == fewest) {
                    tips.push_back({r, c});
                }
            }
        }
        if (tips.empty()) {
            return Fail("too many fixed empty cells");
        }
        rng_.Shuffle(tips);
        const int take = std::min(static_cast<int>(tips.size()), -Remaining(C::Empty));
        for (int i = 0; i < take; ++i) {
            grid_.Set(tips[static_cast<std::size_t>(i)].row,
                      tips[static_cast<std::size_t>(i)].column, C::Soil);
        }
    }
    return true;
}

// Checks the finished grid itself without relying on the passes, because fixed rows and units
// never went through TryBlock.
bool MapGenerator::Validate() {
    // The planned counts add up to the whole square, so when each listed code matches, no cell is
    // left for an unlisted one.
    for (const auto& [code, cells] : plan_.counts) {
        if (grid_.Count(code) != cells) {
            return Fail("code " + std::to_string(code) + " has " +
                        std::to_string(grid_.Count(code)) + " cells instead of " +
                        std::to_string(cells));
        }
    }
    // The tutorial map is drawn by hand and opened up by its tutorial, so
    // only the drawn maps are held to full reachability.
    const bool drawnByHand = static_cast<int>(plan_.fixedRows.size()) == plan_.side;
    if (!drawnByHand && !grid_.AllPassableReachable(0, entryColumn_)) {
        return Fail("some passable cells cannot be reached from the entry");
    }
    const int n = plan_.side;
    std::vector<std::uint8_t> claimed(static_cast<std::size_t>(n * n), 0);
    for (int r = 0; r < n; ++r) {
        for (int c = 0; c < n; ++c) {
            const int code = grid_.At(r, c);
            if (claimed[static_cast<std::size_t>(r * n + c)] != 0) {
                continue;
            }
            // The scan runs row by row, so the first unclaimed cell of a unit must be its top-left
            // corner. Four coffin cells in a row are claimed as two coffins; with three, the third
            // looks for a partner on its right, finds another code and fails.
            for (const Cell& cell : FootprintCells(r, c, code)) {
                if (!grid_.InBounds(cell.row, cell.column) ||
                    grid_.At(cell.row, cell.column) != code ||
                    claimed[static_cast<std::size_t>(cell.row * n + cell.column)] != 0) {
                    return Fail("broken block of " + std::to_string(code) + " at " +
                                std::to_string(r) + "," + std::to_string(c));
                }
                claimed[static_cast<std::size_t>(cell.row * n + cell.column)] = 1;
            }
            if (IsLoot(code) && SideCount(r, c, [](int x) { return C::IsPassable(x); }) == 0) {
                return Fail("loot at " + std::to_string(r) + "," + std::to_string(c) +
                            " cannot be struck");
            }
            if (C::IsFireShooter(code)) {
                const auto step = C::Facing(code);
                if (!grid_.InBounds(r + 2 * step.dRow, c + 2 * step.dColumn)) {
                    return Fail("fire shooter too close to the edge");
                }
            }
        }
    }
    return true;
}

// The order matters: fixed parts lock their cells before anything is drawn, caves are dug before
// the content that stands in them, and the counts are corrected last. The grid and the room counts
// are not reset here, so each generator is meant for one run.
bool MapGenerator::Generate() {
    if (!CheckPlan() || !StampFrame() || !StampFixedRows() || !StampFixedUnits()) {
        return false;
    }
    // When every row is fixed, all cells are locked and there is nothing left to draw, so only the
    // check remains.
    if (static_cast<int>(plan_.fixedRows.size()) == plan_.side) {
        return Validate();
    }
    CarveRooms();
    KeepVolleyCells();
    if (!PlaceShooters()) {
        return false;
    }
    BuildWalls();
    CarveCaves();
    return PlaceContent() && BalanceStone() && BalanceEmpty() && Validate();
}

}  // namespace dw::mapgen
