#pragma once

#include <algorithm>
#include <cassert>
#include <span>
#include <type_traits>
#include <vector>

#include "engine/Invariant.h"

namespace dw {

// A rectangular table indexed [row][column], stored row by row. Rows and
// columns are ints because grid arithmetic (neighbours, windows) runs
// through negative values before it is range-checked.
template <class T>
class Grid2D {
    static_assert(!std::is_same_v<T, bool>, "vector<bool> has no contiguous storage");

public:
    Grid2D() = default;
    Grid2D(int rows, int columns, const T& fill = T{})
        : rows_(rows),
          columns_(columns),
          storedRows_(rows),
          cells_(static_cast<std::size_t>(rows * columns), fill) {
        assert(rows >= 0 && columns >= 0);
    }

    int rows() const { return rows_; }
    int columns() const { return columns_; }
    bool empty() const { return cells_.empty(); }
    // Rows before firstRow have been let go (see GrowRows) and are off the
    // table like rows past the end; 0 for a table that never grew.
    bool Contains(int row, int column) const {
        return row >= firstRow_ && row < rows_ && column >= 0 && column < columns_;
    }

    // A table that grows at the bottom while its top is let go, such as the
    // endless map: rows keep their numbers for good, and only the storage
    // behind them is reused or extended. Extends the table to `rows` rows,
    // each new row set to `fill`. The caller promises that rows before
    // `reusableBefore` are no longer needed; their storage is reused first,
    // and the storage grows only when the rows still needed would not fit.
    void GrowRows(int rows, int reusableBefore, const T& fill = T{}) {
        if (rows <= rows_) {
            return;
        }
        int keepFrom = firstRow_;
        if (rows - keepFrom > storedRows_) {
            const int releasable = std::max(firstRow_, std::min(reusableBefore, rows_));
            keepFrom = std::min(rows - storedRows_, releasable);
        }
        if (rows - keepFrom > storedRows_) {
            Restore(keepFrom, std::max(rows - keepFrom, storedRows_ * 2));
        }
        firstRow_ = keepFrom;
        const int added = rows_;
        rows_ = rows;
        for (int row = added; row < rows_; ++row) {
            std::fill_n(cells_.begin() + static_cast<std::ptrdiff_t>(Offset(row, 0)), columns_,
                        fill);
        }
    }
    // The first row still held, and how many rows the storage holds.
    int firstRow() const { return firstRow_; }
    int storedRows() const { return storedRows_; }

    std::span<T> operator[](int row) {
        engine::Invariant(row >= firstRow_ && row < rows_, "grid row out of range");
        return std::span<T>(cells_).subspan(Offset(row, 0), static_cast<std::size_t>(columns_));
    }
    std::span<const T> operator[](int row) const {
        engine::Invariant(row >= firstRow_ && row < rows_, "grid row out of range");
        return std::span<const T>(cells_).subspan(Offset(row, 0),
                                                  static_cast<std::size_t>(columns_));
    }
    T& At(int row, int column) {
        engine::Invariant(Contains(row, column), "grid cell out of range");
        return cells_[Offset(row, column)];
    }
    const T& At(int row, int column) const {
        engine::Invariant(Contains(row, column), "grid cell out of range");
        return cells_[Offset(row, column)];
    }

    // Every cell in reading order (in storage order once a row was let go).
    std::span<T> cells() { return cells_; }
    std::span<const T> cells() const { return cells_; }
    void Fill(const T& value) { std::fill(cells_.begin(), cells_.end(), value); }

    bool operator==(const Grid2D&) const = default;

private:
    // Row r lives in storage row r modulo storedRows; a table that never
    // grew has every row at its own place, and skips the division.
    std::size_t Offset(int row, int column) const {
        const int slot = row < storedRows_ ? row : row % storedRows_;
        return static_cast<std::size_t>(slot) * static_cast<std::size_t>(columns_) +
               static_cast<std::size_t>(column);
    }
    // Moves the rows from keepFrom on into a storage of `stored` rows.
    void Restore(int keepFrom, int stored) {
        std::vector<T> grown(static_cast<std::size_t>(stored) * static_cast<std::size_t>(columns_));
        for (int row = keepFrom; row < rows_; ++row) {
            const int slot = row % stored;
            std::copy_n(cells_.begin() + static_cast<std::ptrdiff_t>(Offset(row, 0)), columns_,
                        grown.begin() + static_cast<std::ptrdiff_t>(slot) * columns_);
        }
        cells_ = std::move(grown);
        storedRows_ = stored;
    }

    int rows_ = 0;
    int columns_ = 0;
    int firstRow_ = 0;
    int storedRows_ = 0;
    std::vector<T> cells_;
};

}  // namespace dw
