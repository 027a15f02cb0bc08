/*
 * Connects the game to the attribution service. Start hands the service its callbacks, key, app
 * id, currency and user id, while events go from SendMessage_AppsFlyer through EventName to the
 * service with no values attached. Both paths fetch the service through Sdk, and when there is
 * none they log a warning and send nothing.
 */
#include "game/services/Appsflyer.h"

#include "engine/DeviceIdentity.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Singleton.h"

namespace dw {

void Appsflyer::Awake() {
    if (engine::singleton::ClaimOrDestroy(instance, *this)) {
        runtime().DontDestroyOnLoad(gameObject());
    }
}

// Looks the service up on first use and keeps the pointer, so one set beforehand wins. A failed
// lookup is not remembered; the next call tries again.
engine::AttributionSdk* Appsflyer::Sdk() {
    if (attribution == nullptr) {
        attribution = runtime().GetSystem<engine::AttributionSdk>();
    }
    return attribution;
}

void Appsflyer::Start() {
    engine::DeviceIdentity& device = engine::DeviceIdentity::Of(runtime());
    device.runInBackground = true;
    const std::string deviceId = device.uniqueIdentifier;
    engine::AttributionSdk* sdk = Sdk();
    if (sdk == nullptr) {
        engine::Log::Warning("attribution", "no attribution service; start-up skipped");
        return;
    }
    // The service answers this object; the handles lapse with it.
    auto forward = [self = RefTo(this)](void (Appsflyer::*callback)(std::string_view)) {
        // Holds its own copies of the handle and the member pointer, so it stays usable after
        // Start returns; text that arrives for a destroyed wrapper is dropped.
        return [self, callback](std::string_view text) {
            if (Appsflyer* wrapper = self.Get()) {
                (wrapper->*callback)(text);
            }
        };
    };
    // Set before Init and the conversion data request, so an answer given during those calls
    // already has a receiver.
    sdk->SetCallbacks(
        {.conversionData = forward(&Appsflyer::didReceiveConversionData),
         .conversionDataError = forward(&Appsflyer::didReceiveConversionDataWithError),
         .appOpenAttribution = forward(&Appsflyer::onAppOpenAttribution),
         .appOpenAttributionFailure = forward(&Appsflyer::onAppOpenAttributionFailure)});
    sdk->Init(devKey, callbackObjectName);
    sdk->SetAppId(kAppId);
    sdk->GetConversionData(kConversionCallbackObject);
    sdk->SetCurrencyCode(device.currencyCode);
    sdk->SetCustomerUserId(deviceId);
}

// The names "Ad" and "Rv" give "Dunewarden_Ad_Rv"; an empty second name still leaves the
// underscore at the end.
std::string Appsflyer::EventName(std::string_view mainName, std::string_view subName) {
    std::string name = "Dunewarden_";
    name += mainName;
    name += '_';
    name += subName;
    return name;
}

void Appsflyer::SendMessage_AppsFlyer(std::string_view _mainName, std::string_view _subName) {
    if (engine::AttributionSdk* sdk = Sdk()) {
        sdk->SendEvent(EventName(_mainName, _subName), engine::AttributionSdk::Values{});
    } else {
        engine::Log::Warning("attribution", "no attribution service; event dropped");
    }
}

void Appsflyer::didReceiveConversionData(std::string_view conversionData) {
    engine::Log::Debug("attribution", "conversion data: " + std::string(conversionData));
}

void Appsflyer::didReceiveConversionDataWithError(std::string_view error) {
    engine::Log::Debug("attribution", "conversion data error: " + std::string(error));
}

void Appsflyer::onAppOpenAttribution(std::string_view attributionData) {
    engine::Log::Debug("attribution", "app open attribution: " + std::string(attributionData));
}

void Appsflyer::onAppOpenAttributionFailure(std::string_view error) {
    engine::Log::Debug("attribution", "app open attribution error: " + std::string(error));
}

}  // namespace dw
