#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/EngineSystem.h"

namespace engine {

// The install-attribution service, installed on the runtime as a system by
// the app; the platform layer provides it. Calls return at once.
class AttributionSdk : public EngineSystem {
public:
    using Values = std::map<std::string, std::string>;

    // Starts the service with the developer key; its callbacks go to the
    // scene object of that name.
    virtual void Init(std::string_view devKey, std::string_view callbackObject) = 0;
    virtual void SetAppId(std::string_view appId) = 0;
    // Asks for the install's conversion data, delivered to that object.
    virtual void GetConversionData(std::string_view callbackObject) = 0;
    virtual void SetCurrencyCode(std::string_view currencyCode) = 0;
    virtual void SetCustomerUserId(std::string_view customerUserId) = 0;
    // One named event with its table of values (which may be empty).
    virtual void SendEvent(std::string_view name, const Values& values) = 0;
};

}  // namespace engine
