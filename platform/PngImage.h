#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

namespace platform {

// An 8-bit RGBA picture, rows from the top, read from and written to PNG
// files. Failures are logged on the "png" channel.
struct PngImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4 bytes

    // The most pixels Read decodes (64 MB of RGBA): far above any picture
    // the game shows, far below what a forged header can claim.
    static constexpr std::uint64_t kMaxPixels = 4096ull * 4096ull;

    static std::optional<PngImage> Read(const std::filesystem::path& path);
    static bool Write(const std::filesystem::path& path, int width, int height,
                      std::span<const std::uint8_t> rgba);
};

}  // namespace platform
