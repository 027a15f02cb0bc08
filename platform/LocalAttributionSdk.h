#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/AttributionSdk.h"
#include "platform/JsonLineLog.h"

namespace platform {

// Stand-in for the install-attribution SDK on the desktop: every call
// becomes one JSON line in the event log ({"sdk":"attribution","call":...})
// and the latest are kept in memory. It never reports conversion data.
class LocalAttributionSdk final : public engine::AttributionSdk {
public:
    struct Event {
        std::string name;
        Values values;
    };

    explicit LocalAttributionSdk(std::optional<std::filesystem::path> logFile = std::nullopt)
        : log_(std::move(logFile)) {}

    void Init(std::string_view devKey, std::string_view callbackObject) override;
    void SetAppId(std::string_view appId) override;
    void GetConversionData(std::string_view callbackObject) override;
    void SetCurrencyCode(std::string_view currencyCode) override;
    void SetCustomerUserId(std::string_view customerUserId) override;
    void SendEvent(std::string_view name, const Values& values) override;

    const RecentList<Event>& events() const { return events_; }
    // Every call in order, as logged (the events included).
    const JsonLineLog& log() const { return log_; }

private:
    JsonLineLog log_;
    RecentList<Event> events_;
};

}  // namespace platform
