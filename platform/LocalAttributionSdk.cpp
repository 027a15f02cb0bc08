/*
 * Logs the attribution calls and plays the SDK's delayed answer to the conversion-data question.
 * GetConversionData sets a flag, and the next InputPhase clears it and calls back with the
 * scripted error or the fixed organic reply.
 */
#include "platform/LocalAttributionSdk.h"

#include <utility>

namespace platform {

void LocalAttributionSdk::Init(std::string_view devKey, std::string_view callbackObject) {
    log_.Append({{"sdk", "attribution"},
                 {"call", "init"},
                 {"devKey", devKey},
                 {"callbackObject", callbackObject}});
}

void LocalAttributionSdk::SetAppId(std::string_view appId) {
    log_.Append({{"sdk", "attribution"}, {"call", "setAppId"}, {"appId", appId}});
}

void LocalAttributionSdk::GetConversionData(std::string_view callbackObject) {
    log_.Append({{"sdk", "attribution"},
                 {"call", "getConversionData"},
                 {"callbackObject", callbackObject}});
    // A flag, not a count: asking twice before the next InputPhase gives one answer.
    conversionAsked_ = true;
}

void LocalAttributionSdk::InputPhase() {
    if (!conversionAsked_) {
        return;
    }
    // Cleared before the callback runs, so a callback that asks again gets its answer in the next
    // InputPhase.
    conversionAsked_ = false;
    if (conversionError) {
        // Emptied before the callback, so the error serves one answer and the callback may script
        // another. It is used up even when no error callback is set.
        const std::string error = *std::exchange(conversionError, std::nullopt);
        if (callbacks_.conversionDataError) {
            callbacks_.conversionDataError(error);
        }
    } else if (callbacks_.conversionData) {
        callbacks_.conversionData(kOrganicConversion);
    }
}

void LocalAttributionSdk::SetCurrencyCode(std::string_view currencyCode) {
    log_.Append(
        {{"sdk", "attribution"}, {"call", "setCurrencyCode"}, {"currencyCode", currencyCode}});
}

void LocalAttributionSdk::SetCustomerUserId(std::string_view customerUserId) {
    log_.Append({{"sdk", "attribution"},
                 {"call", "setCustomerUserId"},
                 {"customerUserId", customerUserId}});
}

void LocalAttributionSdk::SendEvent(std::string_view name, const Values& values) {
    events_.push_back({std::string(name), values});
    log_.Append({{"sdk", "attribution"},
                 {"call", "event"},
                 {"name", name},
                 {"values", nlohmann::json(values)}});
}

}  // namespace platform
