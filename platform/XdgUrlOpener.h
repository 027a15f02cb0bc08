#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/UrlOpener.h"
#include "platform/JsonLineLog.h"

namespace platform {

// Opens an address through the desktop's `xdg-open`, started directly with
// the address as its one argument (no shell reads it, so no address can
// become a command). Every request is one JSON line in the event log
// ({"sdk":"browser","call":"open","url":...}); with launching off (the
// headless driver) requests are only recorded. Finished openers are reaped
// each frame and when the opener goes away.
class XdgUrlOpener final : public engine::UrlOpener {
public:
    XdgUrlOpener(std::optional<std::filesystem::path> logFile, bool launch)
        : log_(std::move(logFile)), launch_(launch) {}
    ~XdgUrlOpener() override;
    XdgUrlOpener(const XdgUrlOpener&) = delete;
    XdgUrlOpener& operator=(const XdgUrlOpener&) = delete;

    void Open(std::string_view address) override;
    void InputPhase() override;

    const JsonLineLog& log() const { return log_; }

private:
    void Reap(bool wait);

    JsonLineLog log_;
    bool launch_;
    std::vector<pid_t> running_;
};

}  // namespace platform
