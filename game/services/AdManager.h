#pragma once

#include <cstdint>
#include <string_view>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Template.h"

namespace dw {

class MopubCommunicator;

// The game's single entry point for advertising: the no-ads flag, the
// rewarded video that multiplies a finished staged run's take and the
// end-of-run interstitial, the count of rewarded videos watched on this
// install and the reports of every watched advertisement. Reaches the
// ad-mediation service only through MopubCommunicator.
//
// The facade does not test the no-ads flag itself: every caller tests
// IsNoAds first and grants or skips on its own.
class AdManager : public engine::Component {
public:
    // The first facade while none is alive; a later one stays unregistered.
    inline static engine::Ref<AdManager> instance;

    // True once ads were bought off. Outlives scene changes; each facade
    // reloads it from the saved "NoAds" at its first frame.
    static bool IsNoAds() { return isNoAds_; }
    // Ads bought off for good: sets the flag and saves "NoAds". Nothing
    // ever clears it.
    static void GetNoAds();

    static constexpr std::string_view kNoAdsKey = "NoAds";
    static constexpr std::string_view kRvWatchCountKey = "rvWatchCount";
    static constexpr std::string_view kNoAdsInfoPool = "NoAdsInfo";
    static constexpr int kNoAdsInfoCount = 10;
    // The multiplier's reward target, reached through the bindings table.
    static constexpr std::string_view kPlayRewardMethod = "ResultManager::GetGameRewardOverDouble";

    // Scene data: the notice that no video is ready.
    engine::Template noAdsInfoText;
    // Rewarded videos rewarded on this install, saved as "rvWatchCount".
    std::int32_t rvShownCount = 0;

    // The rewarded video that multiplies the staged run's take. With no
    // video ready it requests one and shows the notice; nothing is paid.
    void ShowPlayRewardRv();
    // The end-of-run interstitial. Every interstitial is allowed for now.
    void ShowPlayEndIs();
    // One notice from the pool at world (0, 0).
    void ShowNoAdsInfo();

    void Awake() override;
    void Start() override;

private:
    void PlayRewardRoutine();
    // Reaches only app-long services, so it also reports an interstitial
    // that outlasted the facade's scene.
    static void InterstitialResultRoutine(bool _result);
    void CountRewardedVideo();
    static void SendAttribution(std::string_view mainName, std::string_view subName);
    static MopubCommunicator* Driver();

    inline static bool isNoAds_ = false;
};

}  // namespace dw
