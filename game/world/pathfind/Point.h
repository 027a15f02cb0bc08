#pragma once

#include <cstddef>
#include <functional>

namespace dw::PathFind {

// An integer pair. What the two numbers mean depends on the side of the
// search: FindPath reads a start or target point as (x = second grid index,
// y = first grid index) and returns its path points the other way round
// (x = first index, y = second); see Pathfinding.
class Point {
public:
    constexpr Point() = default;
    constexpr Point(int iX, int iY) : x(iX), y(iY) {}
    constexpr Point(const Point& b) = default;
    constexpr Point& operator=(const Point& b) = default;

    // Assigns both fields and returns this same point, for chaining.
    constexpr Point& Set(int iX, int iY) {
        x = iX;
        y = iY;
        return *this;
    }

    constexpr bool operator==(const Point&) const = default;

    int x = 0;
    int y = 0;
};

}  // namespace dw::PathFind

// x XOR y: cheap and good enough for the search's small windows (mirrored
// points collide, which costs a probe, never a wrong answer).
template <>
struct std::hash<dw::PathFind::Point> {
    std::size_t operator()(const dw::PathFind::Point& p) const noexcept {
        return static_cast<std::size_t>(p.x ^ p.y);
    }
};
