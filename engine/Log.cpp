/*
 * Sends each message either to the installed sink or to stderr. One mutex guards the shared sink
 * and minimum level, and LogCapture borrows the sink slot for its lifetime, handing the earlier
 * sink back at the end.
 */
#include "engine/Log.h"

#include <cstdio>
#include <mutex>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    Log::Sink sink;
    LogLevel minimum = LogLevel::Info;
};

LogState& State() {
    // Built on first use, so logging during static initialisation works too.
    static LogState state;
    return state;
}

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}

}  // namespace

void Log::Write(LogLevel level, std::string_view channel, std::string_view message) {
    auto& s = State();
    Sink sink;
    {
        std::lock_guard lock(s.mutex);
        // The minimum level filters stderr output only; an installed sink receives every level.
        if (level < s.minimum && !s.sink) {
            return;
        }
        // Copied under the lock but called after it is released, so a sink may itself log or
        // replace the sink without deadlocking.
        sink = s.sink;
    }
    if (sink) {
        sink(level, channel, message);
        return;
    }
    std::fprintf(stderr, "[%s] %.*s: %.*s\n", LevelName(level), static_cast<int>(channel.size()),
                 channel.data(), static_cast<int>(message.size()), message.data());
}

Log::Sink Log::SetSink(Sink sink) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    std::swap(s.sink, sink);
    return sink;
}

void Log::SetMinimumLevel(LogLevel level) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.minimum = level;
}

LogCapture::LogCapture() {
    // The sink holds this object's address, which is why copying is deleted. Nested captures must
    // end in reverse order to restore the right sink.
    previous_ =
        Log::SetSink([this](LogLevel level, std::string_view channel, std::string_view msg) {
            lines_.push_back({level, std::string(channel), std::string(msg)});
        });
}

LogCapture::~LogCapture() {
    Log::SetSink(std::move(previous_));
}

int LogCapture::Count(LogLevel level) const {
    int n = 0;
    for (const auto& l : lines_) {
        n += l.level == level ? 1 : 0;
    }
    return n;
}

// Case-sensitive, matching within either the message or the channel.
bool LogCapture::Contains(std::string_view fragment) const {
    for (const auto& l : lines_) {
        if (l.message.find(fragment) != std::string::npos ||
            l.channel.find(fragment) != std::string::npos) {
            return true;
        }
    }
    return false;
}

}  // namespace engine
