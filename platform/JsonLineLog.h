#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/RecentList.h"

namespace platform {

// An append-only log of JSON objects, one per line, appended to the file
// (when one is given) as each entry arrives; memory keeps only the latest
// entries. Texts
// are stored through the JSON writer, so quotes and other special
// characters come out escaped and read back exactly.
class JsonLineLog {
public:
    // Name of the file the local SDK stand-ins share in the data directory.
    static constexpr const char* kEventLogFileName = "sdk_events.jsonl";

    explicit JsonLineLog(std::optional<std::filesystem::path> file = std::nullopt)
        : file_(std::move(file)) {}

    void Append(nlohmann::json entry);
    const RecentList<nlohmann::json>& entries() const { return entries_; }
    const std::optional<std::filesystem::path>& file() const { return file_; }

    // One entry as the line written for it.
    static std::string Line(const nlohmann::json& entry);

private:
    std::optional<std::filesystem::path> file_;
    RecentList<nlohmann::json> entries_;
    bool reportedWriteError_ = false;
};

}  // namespace platform
