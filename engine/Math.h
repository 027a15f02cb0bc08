#pragma once

#include <bit>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>

namespace engine {

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr bool operator==(const Vec2&) const = default;
    float Length() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr bool operator==(const Vec3&) const = default;
    constexpr Vec2 xy() const { return {x, y}; }
    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    static constexpr Vec3 one() { return {1, 1, 1}; }
    static constexpr Vec3 zero() { return {0, 0, 0}; }
};

// Linear colour, each channel 0..1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr bool operator==(const Color&) const = default;
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
};

constexpr float kDeg2Rad = 0.017453292519943295f;

// The cosine and sine of the last angle (radians) asked for, worked out
// again only when the angle's bits change (a changed sign of zero or a NaN
// too): a turn that stays put costs no trigonometry.
class TurnCache {
public:
    struct Turn {
        float c;
        float s;
    };
    Turn Of(float radians) {
        if (const auto bits = std::bit_cast<std::uint32_t>(radians); bits != bits_) {
            turn_ = {std::cos(radians), std::sin(radians)};
            bits_ = bits;
        }
        return turn_;
    }

private:
    std::uint32_t bits_ = 0;  // the bits of 0.0f
    Turn turn_{1, 0};
};

constexpr float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) {
    return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), Lerp(a.z, b.z, t)};
}
constexpr Color Lerp(Color a, Color b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}
constexpr float Clamp01(float v) {
    return v < 0 ? 0 : (v > 1 ? 1 : v);
}

// v cut toward zero and held within the range of Int; NaN reads as 0. A
// float turned into an integer goes through here, since a value past the
// integer's range (an infinite health from a far-out level) has no defined
// conversion.
template <std::integral Int>
Int TruncatedTo(double v) {
    if (std::isnan(v)) {
        return 0;
    }
    constexpr Int kLow = std::numeric_limits<Int>::min();
    constexpr Int kHigh = std::numeric_limits<Int>::max();
    // The bounds as doubles: the lower is exact (a power of two), the upper
    // may round up past kHigh, so compare with >= there.
    if (v <= static_cast<double>(kLow)) {
        return kLow;
    }
    if (v >= static_cast<double>(kHigh)) {
        return kHigh;
    }
    return static_cast<Int>(v);
}

}  // namespace engine
