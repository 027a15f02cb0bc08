#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "engine/EngineSystem.h"

namespace engine {

// What the ad-mediation service reports through its event hub.
enum class AdEventType {
    SdkInitialized,
    BannerLoaded,
    BannerFailed,
    BannerClicked,
    BannerExpanded,
    BannerCollapsed,
    InterstitialLoaded,
    InterstitialFailed,
    InterstitialShown,
    InterstitialClicked,
    InterstitialDismissed,
    InterstitialExpired,
    RewardedVideoLoaded,
    RewardedVideoFailed,
    RewardedVideoExpired,
    RewardedVideoShown,
    RewardedVideoClicked,
    RewardedVideoFailedToPlay,
    RewardedVideoReceivedReward,
    RewardedVideoLeavingApplication,
    RewardedVideoClosed,
};

struct AdEvent {
    AdEventType type;
    std::string adUnitId;
    std::string error;  // the failure events only
    std::string label;  // the reward's currency
    float amount = 0;   // the reward's amount
    float height = 0;   // a loaded banner's height
};

// The ad-mediation service, installed on the runtime as a system by the app;
// the platform layer provides it. Calls return at once; every outcome comes
// later, on the main thread, through the subscribed handlers.
class AdNetwork : public EngineSystem {
public:
    using Handler = std::function<void(const AdEvent&)>;

    // Starts the service; it reports SdkInitialized once it is ready.
    virtual void Initialize(std::string_view adUnitId) = 0;
    virtual void EnableLocationSupport(bool enabled) = 0;
    virtual void LoadRewardedVideoPluginsForAdUnits(std::span<const std::string> adUnitIds) = 0;
    virtual void LoadBannerPluginsForAdUnits(std::span<const std::string> adUnitIds) = 0;
    virtual void LoadInterstitialPluginsForAdUnits(std::span<const std::string> adUnitIds) = 0;

    // A banner at the bottom centre of the screen; it reports BannerLoaded
    // or BannerFailed.
    virtual void CreateBanner(std::string_view adUnitId) = 0;
    virtual void ShowBanner(std::string_view adUnitId, bool shown) = 0;

    virtual void RequestRewardedVideo(std::string_view adUnitId, double latitude,
                                      double longitude) = 0;
    virtual bool HasRewardedVideo(std::string_view adUnitId) const = 0;
    virtual void ShowRewardedVideo(std::string_view adUnitId) = 0;

    virtual void RequestInterstitialAd(std::string_view adUnitId) = 0;
    // No test whether one is loaded: showing none reports nothing.
    virtual void ShowInterstitialAd(std::string_view adUnitId) = 0;

    // Every handler gets every event, in subscription order.
    virtual void Subscribe(Handler handler) = 0;
};

}  // namespace engine
