#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace dw::Quellan {

// The text cache: one UTF-8 file per resource id in the data folder's
// "cache", named after the id plus ".text" (the privacy text is
// "privacyPolicy.text").
class TextTool {
public:
    inline static std::filesystem::path CACHE_PATH;
    static constexpr std::string_view SLASH = "/";
    static constexpr std::string_view EX_PRIVACY_POLICY = ".text";
    static constexpr std::size_t kMaxFileBytes = 1024 * 1024;

    TextTool();

    std::optional<std::filesystem::path> resolvePath(std::string_view resourceId) const;
    bool isFileExist(const std::filesystem::path& path) const;
    bool isCacheExist(std::string_view resourceId) const;
    void saveText(std::string_view resourceId, std::string_view text) const;
    std::string loadTextFromCache(std::string_view resourceId) const;
    std::string loadText(const std::filesystem::path& path) const;
    void deleteAllCache() const;
};

}  // namespace dw::Quellan
