#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/AnalyticsSdk.h"
#include "platform/JsonLineLog.h"

namespace platform {

// Stand-in for the analytics SDK on the desktop: every call becomes one
// JSON line in the event log ({"sdk":"analytics","call":...}); the latest
// events are kept in memory.
class LocalAnalyticsSdk final : public engine::AnalyticsSdk {
public:
    struct Event {
        std::string category;
        std::string action;
        std::string label;
        std::int64_t value;
    };

    explicit LocalAnalyticsSdk(std::optional<std::filesystem::path> logFile = std::nullopt)
        : log_(std::move(logFile)) {}

    void StartSession() override;
    void LogEvent(std::string_view category, std::string_view action, std::string_view label,
                  std::int64_t value) override;

    int sessionsStarted() const { return sessionsStarted_; }
    const RecentList<Event>& events() const { return events_; }
    const JsonLineLog& log() const { return log_; }

private:
    JsonLineLog log_;
    RecentList<Event> events_;
    int sessionsStarted_ = 0;
};

}  // namespace platform
