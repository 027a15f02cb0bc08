#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AdNetwork.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Text.h"

namespace engine {
class Runtime;
}

namespace platform {

// Stand-in for the ad-mediation SDK on the desktop. Requests fill after a
// short delay; a shown advertisement is a full-screen placeholder with a
// countdown that cannot be skipped, drawn above every scene and kept across
// scene loads. While it shows the game is paused (time scale 0, touches
// taken by the placeholder), as a phone pauses an app under a full-screen
// advertisement. All timing runs on the runtime's real time.
class SimulatedAdNetwork final : public engine::AdNetwork {
public:
    struct Options {
        double initSeconds = 0.5;  // until the service reports ready
        double loadSeconds = 1.0;  // from a request to its fill or failure
        double showSeconds = 5.0;  // the placeholder's countdown
    };
    // Above the scene-change fade, so a run end's interstitial covers it.
    static constexpr int kSortingOrder = 32767;
    static constexpr std::string_view kNoFillError = "No fill.";
    static constexpr float kBannerHeight = 150;

    explicit SimulatedAdNetwork(engine::Runtime& runtime);
    SimulatedAdNetwork(engine::Runtime& runtime, Options options);

    // The placeholder's title in the game's language, from the caption key
    // "RewardedVideo" or "Advertisement"; the key itself when unset.
    std::function<std::string(std::string_view key)> captionOf;

    // Scripting: whether the following requests fill (both do by default).
    void SetRewardedFill(bool fill) { rewardedFill_ = fill; }
    void SetInterstitialFill(bool fill) { interstitialFill_ = fill; }
    // The player closes the advertisement on screen before its end: a
    // rewarded video then pays nothing.
    void CloseEarly();

    bool isShowing() const { return showing_ != Showing::None; }
    bool locationSupport() const { return locationSupport_; }
    bool bannerShown() const { return bannerShown_; }
    // The unit-id lists the plug-ins were loaded for, in call order:
    // "video", "banner", "interstitial".
    const std::vector<std::string>& pluginsLoaded() const { return pluginsLoaded_; }
    // The whole seconds the placeholder still counts down.
    int secondsLeft() const;
    int rewardedRequests() const { return rewardedRequests_; }
    int interstitialRequests() const { return interstitialRequests_; }

    void Initialize(std::string_view adUnitId) override;
    void EnableLocationSupport(bool enabled) override { locationSupport_ = enabled; }
    void LoadRewardedVideoPluginsForAdUnits(std::span<const std::string> adUnitIds) override;
    void LoadBannerPluginsForAdUnits(std::span<const std::string> adUnitIds) override;
    void LoadInterstitialPluginsForAdUnits(std::span<const std::string> adUnitIds) override;
    // A banner for a unit id fills at once with a fixed height; an empty
    // id (no banner unit configured) fails.
    void CreateBanner(std::string_view adUnitId) override;
    void ShowBanner(std::string_view adUnitId, bool shown) override;
    void RequestRewardedVideo(std::string_view adUnitId, double latitude,
                              double longitude) override;
    bool HasRewardedVideo(std::string_view adUnitId) const override;
    void ShowRewardedVideo(std::string_view adUnitId) override;
    void RequestInterstitialAd(std::string_view adUnitId) override;
    void ShowInterstitialAd(std::string_view adUnitId) override;
    void Subscribe(Handler handler) override;

    // Advances the timers once per frame by the frame's real time.
    void InputPhase() override;

private:
    enum class SlotState { Empty, Loading, Ready };
    struct Slot {
        SlotState state = SlotState::Empty;
        double remaining = 0;
        std::string adUnitId;
    };
    enum class Showing { None, Rewarded, Interstitial };

    void Request(Slot& slot, std::string_view adUnitId);
    void AdvanceLoad(Slot& slot, bool fill, engine::AdEventType loaded, engine::AdEventType failed,
                     double dt);
    void StartShow(Showing kind, std::string adUnitId);
    void EndShow(bool completed);
    void OpenPlaceholder(std::string_view title);
    void ClosePlaceholder();
    void Emit(engine::AdEvent event);
    void Dispatch();

    engine::Runtime& runtime_;
    Options options_;
    std::vector<Handler> handlers_;
    std::vector<engine::AdEvent> pending_;
    bool initializing_ = false;
    bool initialized_ = false;
    double initRemaining_ = 0;
    std::string initAdUnitId_;
    bool locationSupport_ = false;
    bool bannerReady_ = false;
    bool bannerShown_ = false;
    std::vector<std::string> pluginsLoaded_;
    bool rewardedFill_ = true;
    bool interstitialFill_ = true;
    Slot rewarded_;
    Slot interstitial_;
    int rewardedRequests_ = 0;
    int interstitialRequests_ = 0;
    Showing showing_ = Showing::None;
    double showRemaining_ = 0;
    std::string showingAdUnitId_;
    float pausedTimeScale_ = 1;
    engine::Ref<engine::GameObject> placeholder_;
    engine::Ref<engine::Text> countdown_;
};

}  // namespace platform
