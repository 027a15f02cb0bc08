/*
 * Drives the ad-mediation service. Start sets the ad unit ids and initialises the service, whose
 * SdkInitialized event then triggers the first video and interstitial requests. A show call that
 * takes a callback stores it before asking the service to show; the outcome comes back through
 * OnAdEvent, which runs the callback and empties it. A failed interstitial starts the retry
 * routine and a loaded one stops it. Service calls go through Sdk and are skipped while there is
 * no service.
 */
#include "game/services/MopubCommunicator.h"

#include <array>
#include <utility>

#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Singleton.h"
#include "game/services/AdEventLine.h"
#include "game/services/MopubEventObject.h"
#include "game/services/Quellan/CrossPromotion.h"

namespace dw {

namespace {

constexpr std::string_view kChannel = "ads";
// The location the video requests carry: none known.
constexpr double kNoLocation = 99999.0;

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
    sdk->Initialize(strVideoKey);
    // Location goes with the library's consent flag as it stands now.
    sdk->EnableLocationSupport(Quellan::CrossPromotion::hasAgreed);
    // The load calls take lists of ad units; each kind has a single unit here, so each list holds
    // one entry.
    const std::array<std::string, 1> videos{strVideoKey};
    const std::array<std::string, 1> banners{strBannerKey};
    const std::array<std::string, 1> interstitials{strInterstitialKey};
    sdk->LoadRewardedVideoPluginsForAdUnits(videos);
    sdk->LoadBannerPluginsForAdUnits(banners);
    sdk->LoadInterstitialPluginsForAdUnits(interstitials);
}

void MopubCommunicator::loadVideo() {
    engine::Log::Debug(kChannel, "loadVideo");
    if (engine::AdNetwork* sdk = Sdk()) {
        sdk->RequestRewardedVideo(strVideoKey, kNoLocation, kNoLocation);
    }
}

// A missing service counts as no video, so a caller's handling of "none ready" covers both cases.
bool MopubCommunicator::hasVideo() {
    engine::AdNetwork* sdk = Sdk();
    return sdk != nullptr && sdk->HasRewardedVideo(strVideoKey);
}

void MopubCommunicator::showVideo(MopubCallback callback) {
    // Stored before the show call, so a reward reported during that call already finds it. Without
    // a reward it stays pending until the next showVideo replaces it.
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

// Leaves interstitialCallback untouched, so one still pending from an earlier call receives the
// outcome of this showing.
void MopubCommunicator::showInterstitial() {
    engine::Log::Debug(kChannel, "전면 로드 : 성공 ");
    if (engine::AdNetwork* sdk = Sdk()) {
        sdk->ShowInterstitialAd(strInterstitialKey);
    }
}

void MopubCommunicator::showBanner() {
    if (engine::AdNetwork* sdk = Sdk()) {
        sdk->CreateBanner(strBannerKey);
        sdk->ShowBanner(strBannerKey, true);
    }
}

void MopubCommunicator::destroyBanner() {
    if (engine::AdNetwork* sdk = Sdk()) {
        sdk->ShowBanner(strBannerKey, false);
    }
}

// The loop has no exit of its own and relies on StopRoutine. The wait comes first: after a failure
// at 0 s, requests go out at 5 s, 10 s and so on.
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
    // Taken and cleared first, as for the video, so the callback may itself show another
    // interstitial without losing the new callback.
    MopubResultCallback callback = std::exchange(interstitialCallback, nullptr);
    if (callback) {
        callback(result);
    }
}

void MopubCommunicator::OnAdEvent(const engine::AdEvent& event) {
    using T = engine::AdEventType;
    // The banner's events and a video that failed to play are the relay's
    // alone; a video closed without its reward requests nothing, the next
    // offer asks for a new one.
    if (!MopubEventObject::Forwards(event.type)) {
        return;
    }
    engine::Log::Debug(kChannel, AdEventLine(event));
    switch (event.type) {
        case T::SdkInitialized:
            // A relay enabled twice delivers this event twice; the flag lets only the first one
            // request the ads.
            if (!initEnded) {
                initEnded = true;
                loadVideo();
                loadInterstitial();
            }
            break;
        case T::InterstitialLoaded:
            // Cleared together with the stop, so that a later failure can start the retry loop
            // again.
            isIsCheckerOn = false;
            StopRoutine("CheckIsInterval");
            break;
        case T::InterstitialFailed:
            // A retry that fails while the loop is running must not start a second loop; a pending
            // callback still hears false.
            if (!isIsCheckerOn) {
                StartRoutine("CheckIsInterval", CheckIsInterval());
            }
            RunInterstitialCallback(false);
            break;
        case T::InterstitialShown:
            // Settles the result as true and empties the callback, so the false that follows at
            // dismissal finds nothing to run, unless a new callback was stored meanwhile.
            RunInterstitialCallback(true);
            break;
        case T::InterstitialDismissed:
            // This interstitial is used up, so the next is requested before a callback still
            // pending hears false.
            loadInterstitial();
            RunInterstitialCallback(false);
            break;
        case T::InterstitialExpired:
            RunInterstitialCallback(false);
            break;
        case T::RewardedVideoReceivedReward:
            // The one event that pays: nothing else runs the video callback, so starting or
            // closing a video grants nothing.
            RunVideoCallback();
            break;
        default:
            break;
    }
}

}  // namespace dw
