#include "game/services/MopubCommunicator.h"

#include <array>
#include <sstream>
#include <utility>

#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Singleton.h"

namespace dw {

namespace {

constexpr std::string_view kChannel = "ads";
// The location the video requests carry: none known.
constexpr double kNoLocation = 99999.0;

void Line(std::string_view handler, std::string_view detail) {
    std::string line(handler);
    line += ": ";
    line += detail;
    engine::Log::Debug(kChannel, line);
}

}  // namespace

void MopubCommunicator::Awake() {
    if (engine::singleton::ClaimOrDestroy(instance, *this)) {
        runtime().DontDestroyOnLoad(gameObject());
    }
}

engine::AdNetwork* MopubCommunicator::Sdk() {
    if (network == nullptr) {
        network = runtime().GetSystem<engine::AdNetwork>();
    }
    return network;
}

void MopubCommunicator::Start() {
    strVideoKey = "4f1c2a9b7d3e4e0f8a6b5c7d9e1f2a3b";
    strInterstitialKey = "9a8b7c6d5e4f40312a1b2c3d4e5f6071";
    strBannerKey = "";
    engine::AdNetwork* sdk = Sdk();
    if (sdk == nullptr) {
        engine::Log::Warning(kChannel, "no ad-mediation service; advertisements are off");
        return;
    }
    // The handler holds a weak handle: the service may outlive the driver.
    sdk->Subscribe([self = RefTo(this)](const engine::AdEvent& event) {
        if (MopubCommunicator* driver = self.Get()) {
            driver->OnEvent(event);
        }
    });
    sdk->Initialize(strVideoKey);
    // No consent has been given before the privacy popup exists.
    sdk->EnableLocationSupport(false);
    const std::array<std::string, 1> videos{strVideoKey};
    const std::array<std::string, 1> interstitials{strInterstitialKey};
    sdk->LoadRewardedVideoPluginsForAdUnits(videos);
    sdk->LoadInterstitialPluginsForAdUnits(interstitials);
}

void MopubCommunicator::loadVideo() {
    engine::Log::Debug(kChannel, "loadVideo");
    if (engine::AdNetwork* sdk = Sdk()) {
        sdk->RequestRewardedVideo(strVideoKey, kNoLocation, kNoLocation);
    }
}

bool MopubCommunicator::hasVideo() {
    engine::AdNetwork* sdk = Sdk();
    return sdk != nullptr && sdk->HasRewardedVideo(strVideoKey);
}

void MopubCommunicator::showVideo(MopubCallback callback) {
    videoCallback = std::move(callback);
    if (engine::AdNetwork* sdk = Sdk()) {
        sdk->ShowRewardedVideo(strVideoKey);
    }
    engine::Log::Debug(kChannel, "show call!");
}

void MopubCommunicator::loadInterstitial() {
    if (engine::AdNetwork* sdk = Sdk()) {
        sdk->RequestInterstitialAd(strInterstitialKey);
    }
}

void MopubCommunicator::showInterstitial(MopubResultCallback callback) {
    interstitialCallback = std::move(callback);
    if (engine::AdNetwork* sdk = Sdk()) {
        sdk->ShowInterstitialAd(strInterstitialKey);
    }
}

engine::Routine MopubCommunicator::CheckIsInterval() {
    isIsCheckerOn = true;
    while (true) {
        co_await engine::WaitForSeconds{kInterstitialRetrySeconds};
        engine::Log::Debug(kChannel, "Try load is");
        loadInterstitial();
    }
}

void MopubCommunicator::RunVideoCallback() {
    // Cleared before it runs, so a callback that shows the next video keeps
    // its own new callback.
    MopubCallback callback = std::exchange(videoCallback, nullptr);
    if (callback) {
        callback();
    }
}

void MopubCommunicator::RunInterstitialCallback(bool result) {
    MopubResultCallback callback = std::exchange(interstitialCallback, nullptr);
    if (callback) {
        callback(result);
    }
}

void MopubCommunicator::OnEvent(const engine::AdEvent& event) {
    using T = engine::AdEventType;
    switch (event.type) {
        case T::SdkInitialized:
            Line("OnSdkInitializedEvent", event.adUnitId);
            if (!initEnded) {
                initEnded = true;
                loadVideo();
                loadInterstitial();
            }
            break;
        case T::InterstitialLoaded:
            isIsCheckerOn = false;
            StopRoutine("CheckIsInterval");
            Line("OnInterstitialLoadedEvent", event.adUnitId);
            break;
        case T::InterstitialFailed:
            Line("OnInterstitialFailedEvent", event.error);
            if (!isIsCheckerOn) {
                StartRoutine("CheckIsInterval", CheckIsInterval());
            }
            RunInterstitialCallback(false);
            break;
        case T::InterstitialShown:
            Line("OnInterstitialShownEvent", event.adUnitId);
            RunInterstitialCallback(true);
            break;
        case T::InterstitialClicked:
            Line("OnInterstitialClickedEvent", event.adUnitId);
            break;
        case T::InterstitialDismissed:
            Line("OnInterstitialDismissedEvent", event.adUnitId);
            loadInterstitial();
            RunInterstitialCallback(false);
            break;
        case T::InterstitialExpired:
            Line("OnInterstitialExpiredEvent", event.adUnitId);
            RunInterstitialCallback(false);
            break;
        case T::RewardedVideoLoaded:
            Line("OnRewardedVideoLoadedEvent", event.adUnitId);
            break;
        case T::RewardedVideoFailed:
            Line("OnRewardedVideoFailedEvent", event.error);
            break;
        case T::RewardedVideoExpired:
            Line("OnRewardedVideoExpiredEvent", event.adUnitId);
            break;
        case T::RewardedVideoShown:
            Line("OnRewardedVideoShownEvent", event.adUnitId);
            break;
        case T::RewardedVideoClicked:
            Line("OnRewardedVideoClickedEvent", event.adUnitId);
            break;
        case T::RewardedVideoLeavingApplication:
            Line("OnRewardedVideoLeavingApplicationEvent", event.adUnitId);
            break;
        case T::RewardedVideoReceivedReward: {
            std::ostringstream line;
            line << "OnRewardedVideoReceivedRewardEvent for ad unit id " << event.adUnitId
                 << " currency:" << event.label << " amount:" << event.amount;
            engine::Log::Debug(kChannel, line.str());
            RunVideoCallback();
            break;
        }
        case T::RewardedVideoFailedToPlay:
        case T::RewardedVideoClosed:
            // Not listened to: a video closed without its reward requests
            // nothing, and the next offer asks for a new one.
            break;
    }
}

}  // namespace dw
