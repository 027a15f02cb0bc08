#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "engine/EngineSystem.h"

namespace engine {

// The install-attribution service, installed on the runtime as a system by
// the app; the platform layer provides it. Calls return at once.
class AttributionSdk : public EngineSystem {
public:
    using Values = std::map<std::string, std::string>;
    using TextCallback = std::function<void(std::string_view)>;
    // What the service reports back to the object named at Init, each with
    // one text; later, on the main thread.
    struct Callbacks {
        TextCallback conversionData;
        TextCallback conversionDataError;
        TextCallback appOpenAttribution;
        TextCallback appOpenAttributionFailure;
    };

    void SetCallbacks(Callbacks callbacks) { callbacks_ = std::move(callbacks); }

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

protected:
    Callbacks callbacks_;
};

}  // namespace engine
