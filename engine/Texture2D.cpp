/*
 * Holds an image as rows of 8-bit colours in memory, with bounds-checked access to single pixels
 * and an id for each constructed texture.
 */
#include "engine/Texture2D.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstddef>

namespace engine {
namespace {

std::uint8_t Channel(float v) {
    // Clamping first keeps the result within a byte; 0.5 becomes 127.5 and rounds to 128.
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

std::uint64_t NextId() {
    // Atomic, so textures constructed on different threads still get different ids.
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1);
}

}  // namespace

Color32 Color32::From(Color c) {
    return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)};
}

// A negative side becomes 0, which leaves no pixels and puts every coordinate out of range.
Texture2D::Texture2D(int width, int height, FilterMode filter)
    : filterMode(filter),
      width_(std::max(0, width)),
      height_(std::max(0, height)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_)),
      id_(NextId()) {}

void Texture2D::SetPixel(int x, int y, Color32 color) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return;
    }
    // Rows lie one after another: at width 4, pixel (1, 2) is at index 9.
    pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
            static_cast<std::size_t>(x)] = color;
}

Color32 Texture2D::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return {};
    }
    return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                   static_cast<std::size_t>(x)];
}

}  // namespace engine
