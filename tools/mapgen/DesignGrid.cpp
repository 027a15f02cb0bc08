/*
 * Keeps the map as one row-major array of design codes, with counts_ updated on each write so that
 * asking how many cells hold a code needs no scan. Codes change through Set, and PlaceUnit repeats
 * it over a footprint. For reachability there are two tests: MayDisconnect looks only at the ring
 * around one cell, while AllPassableReachable floods the whole map from the entry. Callers ask the
 * cheap one first.
 */
#include "tools/mapgen/DesignGrid.h"

#include "tools/mapgen/DesignCode.h"

namespace dw::mapgen {

// The whole square starts as Free soil. The cells are filled without Set, so the soil count has to
// be seeded here.
DesignGrid::DesignGrid(int side)
    : side_(side),
      codes_(static_cast<std::size_t>(side * side), DesignCode::Soil),
      locks_(static_cast<std::size_t>(side * side), Lock::Free),
      contentAllowed_(static_cast<std::size_t>(side * side), 0) {
    counts_[DesignCode::Soil] = side * side;
}

void DesignGrid::Set(int row, int column, int code) {
    int& cell = codes_[Index(row, column)];
    // The old code leaves the count before it is overwritten. Codes index counts_ directly and so
    // must lie in 0 to 999.
    --counts_[static_cast<std::size_t>(cell)];
    cell = code;
    ++counts_[static_cast<std::size_t>(code)];
}

bool DesignGrid::AllowsContent(int row, int column) const {
    switch (LockAt(row, column)) {
        case Lock::Free:
            return true;
        case Lock::Keep:
            return contentAllowed_[Index(row, column)] != 0;
        case Lock::Fixed:
            return false;
    }
    return false;
}

void DesignGrid::PlaceUnit(int row, int column, int code, Lock lock) {
    const auto size = DesignCode::Footprint(code);
    for (int dr = 0; dr < size.height; ++dr) {
        for (int dc = 0; dc < size.width; ++dc) {
            Set(row + dr, column + dc, code);
            SetLock(row + dr, column + dc, lock);
        }
    }
}

bool DesignGrid::FootprintFits(int row, int column, int code) const {
    const auto size = DesignCode::Footprint(code);
    return InBounds(row, column) && InBounds(row + size.height - 1, column + size.width - 1);
}

bool DesignGrid::IsPassableAt(int row, int column) const {
    return InBounds(row, column) && DesignCode::IsPassable(At(row, column));
}

bool DesignGrid::AllPassableReachable(int entryRow, int entryColumn) const {
    const std::size_t n = codes_.size();
    seen_.assign(n, 0);
    queue_.clear();
    int passable = 0;
    for (int code : codes_) {
        passable += DesignCode::IsPassable(code) ? 1 : 0;
    }
    if (!IsPassableAt(entryRow, entryColumn)) {
        // With the entry blocked nothing can be reached, which is acceptable only when there is
        // nothing to reach.
        return passable == 0;
    }
    queue_.push_back(static_cast<int>(Index(entryRow, entryColumn)));
    seen_[Index(entryRow, entryColumn)] = 1;
    int reached = 0;
    for (std::size_t head = 0; head < queue_.size(); ++head) {
        const int cell = queue_[head];
        ++reached;
        const int r = cell / side_;
        const int c = cell % side_;
        constexpr int dr[4] = {-1, 1, 0, 0};
        constexpr int dc[4] = {0, 0, -1, 1};
        for (int k = 0; k < 4; ++k) {
            const int nr = r + dr[k];
            const int nc = c + dc[k];
            if (!InBounds(nr, nc)) {
                continue;
            }
            const std::size_t next = Index(nr, nc);
            if (seen_[next] == 0 && DesignCode::IsPassable(codes_[next])) {
                seen_[next] = 1;
                queue_.push_back(static_cast<int>(next));
            }
        }
    }
    return reached == passable;
}

bool DesignGrid::MayDisconnect(int row, int column) const {
    // The eight neighbours in ring order; consecutive ones share a side, so a
    // run of passable ring cells is connected without the centre.
    constexpr int ringRow[8] = {-1, -1, 0, 1, 1, 1, 0, -1};
    constexpr int ringColumn[8] = {0, 1, 1, 1, 0, -1, -1, -1};
    bool open[8];
    for (int k = 0; k < 8; ++k) {
        open[k] = IsPassableAt(row + ringRow[k], column + ringColumn[k]);
    }
    // Count the runs that hold a side neighbour (even ring positions).
    int runsWithSide = 0;
    int start = -1;
    for (int k = 0; k < 8; ++k) {
        if (!open[k]) {
            start = k;
            break;
        }
    }
    // The walk begins at a closed cell so that a run crossing from position 7 to 0 is counted
    // once: with 7, 0 and 1 open, it starts at 2 and meets them as one run.
    if (start < 0) {
        return false;  // surrounded by passable cells: the ring joins them all
    }
    bool inRun = false;
    bool runHasSide = false;
    for (int step = 1; step <= 8; ++step) {
        const int k = (start + step) % 8;
        if (open[k]) {
            if (!inRun) {
                inRun = true;
                runHasSide = false;
            }
            runHasSide = runHasSide || (k % 2 == 0);
        } else if (inRun) {
            inRun = false;
            runsWithSide += runHasSide ? 1 : 0;
        }
    }
    // A run of corners only does not touch the centre by a side, so blocking the centre cannot cut
    // it off.
    return runsWithSide > 1;
}

}  // namespace dw::mapgen
