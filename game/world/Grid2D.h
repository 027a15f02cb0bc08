#pragma once

#include <algorithm>
#include <cassert>
#include <span>
#include <type_traits>
#include <vector>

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
        : rows_(rows), columns_(columns), cells_(static_cast<std::size_t>(rows * columns), fill) {
        assert(rows >= 0 && columns >= 0);
    }

    int rows() const { return rows_; }
    int columns() const { return columns_; }
    bool empty() const { return cells_.empty(); }
    bool Contains(int row, int column) const {
        return row >= 0 && row < rows_ && column >= 0 && column < columns_;
    }

    std::span<T> operator[](int row) {
        assert(row >= 0 && row < rows_);
        return std::span<T>(cells_).subspan(Offset(row, 0), static_cast<std::size_t>(columns_));
    }
    std::span<const T> operator[](int row) const {
        assert(row >= 0 && row < rows_);
        return std::span<const T>(cells_).subspan(Offset(row, 0),
                                                  static_cast<std::size_t>(columns_));
    }
    T& At(int row, int column) {
        assert(Contains(row, column));
        return cells_[Offset(row, column)];
    }
    const T& At(int row, int column) const {
        assert(Contains(row, column));
        return cells_[Offset(row, column)];
    }

    // Every cell in reading order.
    std::span<T> cells() { return cells_; }
    std::span<const T> cells() const { return cells_; }
    void Fill(const T& value) { std::fill(cells_.begin(), cells_.end(), value); }

    bool operator==(const Grid2D&) const = default;

private:
    std::size_t Offset(int row, int column) const {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) +
               static_cast<std::size_t>(column);
    }

    int rows_ = 0;
    int columns_ = 0;
    std::vector<T> cells_;
};

}  // namespace dw
