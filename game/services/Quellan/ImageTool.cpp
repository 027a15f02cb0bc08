/*
 * Keeps downloaded images as PNG files and loads them back by address. The constructor sets the
 * shared cache folder, resolvePath turns an address into a file in it, and the other address-based
 * methods go through resolvePath. File system calls use the error code forms, which report trouble
 * through ec rather than exceptions, and loading answers with an empty result that lets the caller
 * download instead.
 */
#include "game/services/Quellan/ImageTool.h"

#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

#include "engine/PersistentDataPath.h"
#include "engine/Runtime.h"
#include "game/services/Quellan/CacheName.h"
#include "game/services/Quellan/Http/HttpsClient.h"
#include "game/services/Quellan/Logger.h"

namespace dw::Quellan {

// Without a current runtime or a data path the folder is empty, and the methods read that as
// caching switched off.
std::filesystem::path ImageTool::CacheFolder() {
    if (!engine::Runtime::HasCurrent()) {
        return {};
    }
    const auto& data = engine::PersistentDataPath::Of(engine::Runtime::Current()).path;
    return data ? *data / "cache" : std::filesystem::path();
}

ImageTool::ImageTool() {
    // The folder is static, so each new ImageTool sets it again for all of them.
    CACHE_PATH = CacheFolder();
    if (!CACHE_PATH.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(CACHE_PATH, ec);
    }
}

std::optional<std::filesystem::path> ImageTool::resolvePath(std::string_view address) const {
    if (CACHE_PATH.empty()) {
        return std::nullopt;
    }
    const auto host = CacheName::Safe(CacheName::HostOf(address));
    const auto id = CacheName::Safe(Http::HttpsClient::resourceIdOf(address));
    if (!host || !id) {
        return std::nullopt;
    }
    // With host "h" and segment "icon" the file is h/icon.png under the cache folder; the ending
    // is added even to a segment that already has one.
    return CACHE_PATH / *host / (*id + std::string(EX_PNG));
}

bool ImageTool::isFileExist(const std::filesystem::path& path) const {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

bool ImageTool::isCacheExist(std::string_view address) const {
    const auto path = resolvePath(address);
    return path && isFileExist(*path);
}

void ImageTool::saveTexture(std::string_view address, const engine::RgbaImage& image) const {
    const auto path = resolvePath(address);
    const auto bytes = engine::EncodePng(image);
    if (!path || !bytes) {
        Logger::error("Save cache image FAIL.");
        return;
    }
    std::error_code ec;
    std::filesystem::create_directories(path->parent_path(), ec);
    // Written beside the file and moved over it, so a crash leaves either the
    // old picture or the new one, never half of one.
    std::filesystem::path temp = *path;
    temp += ".part";
    {
        // The block ends the stream's life, which flushes and closes it before the rename.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes->data()),
                  static_cast<std::streamsize>(bytes->size()));
        if (!out) {
            Logger::error("Save cache image FAIL.");
            std::filesystem::remove(temp, ec);
            return;
        }
    }
    std::filesystem::rename(temp, *path, ec);
    if (ec) {
        Logger::error("Save cache image FAIL.");
        std::filesystem::remove(temp, ec);
    }
}

std::optional<engine::RgbaImage> ImageTool::loadTextureFromCache(std::string_view address) const {
    const auto path = resolvePath(address);
    if (!path || !isFileExist(*path)) {
        Logger::error("There is no cached file.");
        return std::nullopt;
    }
    return loadPNG(*path);
}

std::optional<engine::RgbaImage> ImageTool::loadPNG(const std::filesystem::path& path) const {
    if (!isFileExist(path)) {
        return std::nullopt;
    }
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    std::ifstream in(path, std::ios::binary);
    // The size limit is tested before any byte is read; a file of exactly 4194304 bytes still
    // passes.
    if (ec || size > kMaxFileBytes || !in) {
        Logger::error("Cached file load FAIL");
        return std::nullopt;
    }
    // Braces keep this from being read as a function declaration.
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                          std::istreambuf_iterator<char>()};
    auto image = engine::DecodePng(bytes, Http::HttpsClient::kMaxImagePixels);
    if (!image) {
        // A broken file would be shown broken for good: it goes, and the
        // caller downloads the picture again.
        Logger::error("Cached file load FAIL");
        std::filesystem::remove(path, ec);
    }
    return image;
}

void ImageTool::deleteAllCache() const {
    if (CACHE_PATH.empty()) {
        return;
    }
    std::error_code ec;
    // This removes the folder itself too; saveTexture creates it again along with the host's
    // folder.
    std::filesystem::remove_all(CACHE_PATH, ec);
}

}  // namespace dw::Quellan
