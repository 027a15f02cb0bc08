#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace dw::mapgen {

// The map being drawn: a square of design codes, a lock per cell that tells
// the later passes what they may still change, and running counts per code.
class DesignGrid {
public:
    // Free: any pass may change the cell. Keep: part of an authored room;
    // the structure and balancing passes leave it, content may be put on it
    // where the room allows. Fixed: never changed again.
    enum class Lock : std::uint8_t { Free, Keep, Fixed };

    explicit DesignGrid(int side);

    int side() const { return side_; }
    bool InBounds(int row, int column) const {
        return row >= 0 && row < side_ && column >= 0 && column < side_;
    }
    bool Interior(int row, int column) const {
        return row > 0 && row < side_ - 1 && column > 0 && column < side_ - 1;
    }

    int At(int row, int column) const { return codes_[Index(row, column)]; }
    void Set(int row, int column, int code);
    Lock LockAt(int row, int column) const { return locks_[Index(row, column)]; }
    void SetLock(int row, int column, Lock lock) { locks_[Index(row, column)] = lock; }
    // Whether content may still go onto the cell: free, or kept in a room that
    // allows content.
    bool AllowsContent(int row, int column) const;
    void SetAllowsContent(int row, int column, bool allows) {
        contentAllowed_[Index(row, column)] = allows ? 1 : 0;
    }

    int Count(int code) const { return counts_[static_cast<std::size_t>(code)]; }

    // Writes a unit's code over its whole footprint, anchored at its
    // top-left cell, and locks those cells.
    void PlaceUnit(int row, int column, int code, Lock lock);
    // Whether the footprint of code anchored there lies inside the map.
    bool FootprintFits(int row, int column, int code) const;

    // Whether every passable cell is 4-connected to the entry.
    bool AllPassableReachable(int entryRow, int entryColumn) const;
    // Whether turning this passable cell into a blocking one can split the
    // passable cells: false when its passable side neighbours are joined
    // around it anyway, so a full search is only needed when this is true.
    bool MayDisconnect(int row, int column) const;
    bool IsPassableAt(int row, int column) const;

    const std::vector<int>& codes() const { return codes_; }

private:
    std::size_t Index(int row, int column) const {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(side_) +
               static_cast<std::size_t>(column);
    }

    int side_;
    std::vector<int> codes_;
    std::vector<Lock> locks_;
    std::vector<std::uint8_t> contentAllowed_;
    std::array<int, 1000> counts_{};
    mutable std::vector<std::uint8_t> seen_;
    mutable std::vector<int> queue_;
};

}  // namespace dw::mapgen
