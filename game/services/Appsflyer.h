#pragma once

#include <string>
#include <string_view>

#include "engine/AttributionSdk.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace dw {

// Starts the install-attribution service at launch and sends the game's
// two-part attribution events, each named "Dunewarden_<main>_<sub>" with an
// empty table of values. Lives for the whole run of the app.
class Appsflyer : public engine::Component {
public:
    // The registered wrapper; a later copy destroys its own object.
    inline static engine::Ref<Appsflyer> instance;

    static constexpr std::string_view kAppId = "com.quellan.dunewarden";
    // The name the conversion data is asked for under.
    static constexpr std::string_view kConversionCallbackObject = "Startup";

    // Settings: the developer key (22 letters and digits) and the scene
    // object that receives the service's callbacks.
    std::string devKey = "DunewardenLocalDevKey0";
    std::string callbackObjectName = "Appsflyer";
    // The attribution service; when the scene sets none, the runtime's one.
    engine::AttributionSdk* attribution = nullptr;

    void SendMessage_AppsFlyer(std::string_view _mainName, std::string_view _subName);
    // "Dunewarden_{0}_{1}" filled with the two names.
    static std::string EventName(std::string_view mainName, std::string_view subName);

    // Callbacks of the service; each only writes a debug line.
    void didReceiveConversionData(std::string_view conversionData);
    void didReceiveConversionDataWithError(std::string_view error);
    void onAppOpenAttribution(std::string_view attributionData);
    void onAppOpenAttributionFailure(std::string_view error);

    void Awake() override;
    void Start() override;

private:
    engine::AttributionSdk* Sdk();
};

}  // namespace dw
