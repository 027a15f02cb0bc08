#pragma once

#include <functional>
#include <string>

#include "engine/AdNetwork.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace dw {

// The reward of a rewarded video, and the end of an interstitial (true only
// when the service reported it shown).
using MopubCallback = std::function<void()>;
using MopubResultCallback = std::function<void(bool _result)>;

// The game's only caller of the ad-mediation service. Keeps one rewarded
// video and one interstitial requested, shows them when the ad facade asks,
// and runs the facade's pending callback once when the service reports the
// outcome. Decides nothing about rewards, pacing or the no-ads flag. Lives
// for the whole run of the app. It hears the service only through the
// relay MopubEventObject.
class MopubCommunicator : public engine::Component {
public:
    // The registered driver; a later copy destroys its own object.
    inline static engine::Ref<MopubCommunicator> instance;

    // Ad unit ids, set at the first frame; the video id also starts the
    // service.
    std::string strVideoKey;
    std::string strInterstitialKey;
    std::string strBannerKey;

    MopubCallback videoCallback;
    MopubResultCallback interstitialCallback;
    bool initEnded = false;
    bool isIsCheckerOn = false;

    // The service; when the scene sets none, the runtime's one.
    engine::AdNetwork* network = nullptr;

    static constexpr double kInterstitialRetrySeconds = 5;

    void loadVideo();
    bool hasVideo();
    // Replaces a pending reward callback without running it.
    void showVideo(MopubCallback callback);
    void loadInterstitial();
    // Replaces a pending result callback without running it; no test
    // whether an interstitial is loaded.
    void showInterstitial(MopubResultCallback callback);
    // Shows the interstitial with no callback; no caller in code.
    void showInterstitial();
    // A banner for strBannerKey at the bottom centre, and hiding it; no
    // caller in code.
    void showBanner();
    void destroyBanner();

    // One event of the service, handed over by the relay.
    void OnAdEvent(const engine::AdEvent& event);

    // Retries a failed interstitial load every 5 s of game time until one
    // loads; started and stopped by its name "CheckIsInterval".
    engine::Routine CheckIsInterval();

    void Awake() override;
    void Start() override;

private:
    void RunVideoCallback();
    void RunInterstitialCallback(bool result);
    engine::AdNetwork* Sdk();
};

}  // namespace dw
