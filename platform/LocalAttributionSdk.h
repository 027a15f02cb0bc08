#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AttributionSdk.h"
#include "platform/JsonLineLog.h"

namespace platform {

// Stand-in for the install-attribution SDK on the desktop: every call
// becomes one JSON line in the event log ({"sdk":"attribution","call":...})
// and the latest are kept in memory. Asked for the conversion data, it
// reports an organic install at the next frame (or the error that tests
// script); it never reports an app-open attribution.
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

    // Delivers an answer to GetConversionData asked since the last frame.
    void InputPhase() override;

    // Scripting: the next conversion-data answer is this error.
    std::optional<std::string> conversionError;
    static constexpr std::string_view kOrganicConversion =
        R"({"af_status":"Organic","is_first_launch":"true"})";

    const RecentList<Event>& events() const { return events_; }
    // Every call in order, as logged (the events included).
    const JsonLineLog& log() const { return log_; }

private:
    JsonLineLog log_;
    RecentList<Event> events_;
    bool conversionAsked_ = false;
};

}  // namespace platform
