#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/UrlOpener.h"
#include "platform/JsonLineLog.h"

namespace platform {

// Opens addresses with the host's opener (xdg-open), started directly with
// the address as its one argument, never through a shell. Every address is
// recorded in the event log first; headless runs only record.
class HostUrlOpener final : public engine::UrlOpener {
public:
    HostUrlOpener(bool headless, std::optional<std::filesystem::path> logFile)
        : headless_(headless), log_(std::move(logFile)) {}

    void open(std::string_view address) override;
    const JsonLineLog& log() const { return log_; }

private:
    bool headless_;
    JsonLineLog log_;
};

}  // namespace platform
