/*
 * Stores texts as files in the folder that ImageTool names. resolvePath turns a resource id into a
 * file path for the save, load and existence checks. Failures are not thrown by the file calls
 * used here but end in a log line, an empty result or false.
 */
#include "game/services/Quellan/TextTool.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include "game/services/Quellan/CacheName.h"
#include "game/services/Quellan/ImageTool.h"
#include "game/services/Quellan/Logger.h"

namespace dw::Quellan {

// The path is static, so each construction sets it for all instances. A folder that cannot be
// created goes unreported here.
TextTool::TextTool() {
    CACHE_PATH = ImageTool::CacheFolder();
    if (!CACHE_PATH.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(CACHE_PATH, ec);
    }
}

// No path comes back when there is no cache folder or CacheName::Safe refuses the id.
std::optional<std::filesystem::path> TextTool::resolvePath(std::string_view resourceId) const {
    const auto id = CacheName::Safe(resourceId);
    if (CACHE_PATH.empty() || !id) {
        return std::nullopt;
    }
    return CACHE_PATH / (*id + std::string(EX_PRIVACY_POLICY));
}

bool TextTool::isFileExist(const std::filesystem::path& path) const {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

bool TextTool::isCacheExist(std::string_view resourceId) const {
    const auto path = resolvePath(resourceId);
    return path && isFileExist(*path);
}

void TextTool::saveText(std::string_view resourceId, std::string_view text) const {
    const auto path = resolvePath(resourceId);
    if (!path) {
        Logger::error("Save cache text FAIL.");
        return;
    }
    // Old content is replaced, and binary mode keeps line ends as given. A failed open leaves the
    // stream failed, so the one check after the write covers it too.
    std::ofstream out(*path, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    if (!out) {
        Logger::error("Save cache text FAIL.");
    }
}

std::string TextTool::loadTextFromCache(std::string_view resourceId) const {
    const auto path = resolvePath(resourceId);
    if (!path || !isFileExist(*path)) {
        Logger::error("There is no cached file.");
        return {};
    }
    return loadText(*path);
}

// An empty result can mean a failure or an empty file.
std::string TextTool::loadText(const std::filesystem::path& path) const {
    if (!isFileExist(path)) {
        return {};
    }
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    std::ifstream in(path, std::ios::binary);
    // The size is tested before reading: 1048576 bytes still load, one more is refused.
    if (ec || size > kMaxFileBytes || !in) {
        Logger::error("Cached file load FAIL");
        return {};
    }
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The folder goes along with its files, including whatever else is kept in ImageTool's cache
// folder.
void TextTool::deleteAllCache() const {
    if (CACHE_PATH.empty()) {
        return;
    }
    std::error_code ec;
    std::filesystem::remove_all(CACHE_PATH, ec);
}

}  // namespace dw::Quellan
