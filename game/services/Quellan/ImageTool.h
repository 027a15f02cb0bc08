#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/ImageCodec.h"

namespace dw::Quellan {

// The image cache: one PNG file per address under the data folder's
// "cache", in a folder per host, named after the address's last segment
// plus ".png" (made safe as a file name). A file that no longer decodes is
// deleted so the image is downloaded again.
class ImageTool {
public:
    inline static std::filesystem::path CACHE_PATH;  // empty: no data folder, nothing kept
    static constexpr std::string_view SLASH = "/";
    static constexpr std::string_view EX_PNG = ".png";
    static constexpr std::size_t kMaxFileBytes = 4 * 1024 * 1024;

    // Takes the cache folder of the current runtime and makes it.
    ImageTool();

    // The file of an address, or none when its name cannot be made safe or
    // no data folder is set.
    std::optional<std::filesystem::path> resolvePath(std::string_view address) const;
    bool isFileExist(const std::filesystem::path& path) const;
    bool isCacheExist(std::string_view address) const;
    void saveTexture(std::string_view address, const engine::RgbaImage& image) const;
    std::optional<engine::RgbaImage> loadTextureFromCache(std::string_view address) const;
    std::optional<engine::RgbaImage> loadPNG(const std::filesystem::path& path) const;
    void deleteAllCache() const;

    // The data folder's cache folder of the current runtime (empty without).
    static std::filesystem::path CacheFolder();
};

}  // namespace dw::Quellan
