/*
 * Writes an entry to the file as a line of JSON, then moves it into the bounded list in memory.
 */
#include "platform/JsonLineLog.h"

#include <fstream>

#include "engine/Log.h"

namespace platform {

std::string JsonLineLog::Line(const nlohmann::json& entry) {
    // Invalid UTF-8 in a text is replaced rather than thrown on.
    return entry.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void JsonLineLog::Append(nlohmann::json entry) {
    if (file_) {
        // Opened anew per entry and closed at the end of this block, so the line is flushed before
        // Append returns.
        std::ofstream out(*file_, std::ios::app | std::ios::binary);
        out << Line(entry) << '\n';
        if (!out && !reportedWriteError_) {
            reportedWriteError_ = true;
            engine::Log::Error("sdk", "cannot append to " + file_->string() +
                                          "; only the latest events are kept in memory");
        }
    }
    entries_.push_back(std::move(entry));
}

}  // namespace platform
