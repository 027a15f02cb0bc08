#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace engine {

// An 8-bit RGBA picture made at run time (downloaded images), rows from the
// top. Defined here so game code decodes and encodes pictures without naming
// the codec behind DecodePng and EncodePng.
struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4 bytes
};

// Decodes PNG bytes; nullopt (logged on "png") when they do not decode or
// the picture has more than maxPixels pixels.
std::optional<RgbaImage> DecodePng(std::span<const std::uint8_t> bytes, std::size_t maxPixels);
// Encodes a picture as PNG bytes; nullopt (logged) when it cannot.
std::optional<std::vector<std::uint8_t>> EncodePng(const RgbaImage& image);

}  // namespace engine
