#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/Math.h"

namespace engine {

// One pixel of a texture: 8 bits a channel.
struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr bool operator==(const Color32&) const = default;
    static Color32 From(Color c);
};

enum class FilterMode : std::uint8_t { Point, Bilinear };

// A picture the game writes pixel by pixel. The pixels live on the CPU side
// (what tests read); Apply marks them ready for the window, which uploads
// the applied pixels once per change. Row 0 is the picture's bottom row, as
// drawn by an image of positive height; column 0 its left column. A new
// texture is transparent black.
class Texture2D {
public:
    Texture2D(int width, int height, FilterMode filter = FilterMode::Bilinear);

    int width() const { return width_; }
    int height() const { return height_; }
    FilterMode filterMode = FilterMode::Bilinear;

    // Pixels outside the picture are ignored (set) or read as clear (get).
    void SetPixel(int x, int y, Color32 color);
    Color32 GetPixel(int x, int y) const;
    // Row-major from row 0.
    std::span<const Color32> pixels() const { return pixels_; }

    // Hands the pixels as they are now to the window.
    void Apply() { ++version_; }
    // Grows at each Apply; the window re-uploads when it changed.
    std::uint64_t version() const { return version_; }
    // Unique among the textures made in this process (the window's cache key).
    std::uint64_t id() const { return id_; }

private:
    int width_;
    int height_;
    std::vector<Color32> pixels_;
    std::uint64_t version_ = 0;
    std::uint64_t id_;
};

}  // namespace engine
