/*
 * Answers requests for text by name, from the texts held in memory first and then from files in
 * the added folders, in the order they were added. File contents are not kept, so a later call
 * reads the file again.
 */
#include "engine/ResourceStore.h"

#include <array>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/Runtime.h"

namespace engine {

void ResourceStore::AddText(std::string name, std::string text) {
    // Adding a name a second time replaces its text, which keeps names unique in the list.
    for (auto& [key, value] : texts_) {
        if (key == name) {
            value = std::move(text);
            return;
        }
    }
    texts_.emplace_back(std::move(name), std::move(text));
}

void ResourceStore::AddDirectory(std::filesystem::path directory) {
    directories_.push_back(std::move(directory));
}

std::optional<std::string> ResourceStore::LoadText(std::string_view name) const {
    for (const auto& [key, value] : texts_) {
        if (key == name) {
            return value;
        }
    }
    static constexpr std::array<std::string_view, 4> kExtensions{"", ".xml", ".txt", ".json"};
    for (const auto& dir : directories_) {
        // The bare name is tried first, and one folder is tried with all four endings before the
        // next folder gets a turn.
        for (std::string_view ext : kExtensions) {
            const std::filesystem::path file = dir / (std::string(name) + std::string(ext));
            // With an error code the check does not throw; a path that cannot be examined is
            // passed over like a missing one.
            std::error_code ec;
            if (!std::filesystem::is_regular_file(file, ec)) {
                continue;
            }
            std::ifstream in(file, std::ios::binary);
            if (!in) {
                continue;
            }
            std::ostringstream text;
            text << in.rdbuf();
            return text.str();
        }
    }
    return std::nullopt;
}

std::optional<std::string> ResourceStore::Load(const Runtime& runtime, std::string_view name) {
    const auto* store = runtime.GetSystem<ResourceStore>();
    if (!store) {
        return std::nullopt;
    }
    return store->LoadText(name);
}

}  // namespace engine
