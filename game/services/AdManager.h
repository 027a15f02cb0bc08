#pragma once

#include <cstdint>
#include <string_view>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Template.h"
#include "game/services/Quellan/Event/QuellanTracker.h"

namespace dw {

class GAManager;
class MopubCommunicator;
class FreeClaimShop;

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

    // True once ads were bought off: read from the saved "NoAds" (so a
    // start-up that asks before any facade exists already knows); each
    // facade also reloads it at its first frame.
    static bool IsNoAds();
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
    // Added to the facade's object when it is created; reports the two
    // ad-seen events to the maker's server.
    engine::Ref<Quellan::Event::QuellanTracker> tracker;

    // The rewarded video that multiplies the staged run's take. With no
    // video ready it requests one and shows the notice; nothing is paid.
    void ShowPlayRewardRv();
    // The rewarded video for one gold key of the lobby's offer
    // (GoldKeyAdManager::GetReward on the registered offer).
    void ShowGoldKeyRv();
    // The rewarded videos of the cash shop's free claims: once the video
    // has paid, the pack tab's free jewel box (its slot 2) or the money
    // tab's free diamonds (its slot 0) grant one claim. With no video ready
    // a new one is requested and the notice shows. Callers with ads bought
    // off grant without asking.
    void ShowJewerlyBoxRv();
    void ShowDiamondRv();
    // The end-of-run interstitial, when the maker library's pacing allows
    // one.
    void ShowPlayEndIs();
    // One notice from the pool at world (0, 0).
    void ShowNoAdsInfo();
    // For trying the service by hand (no caller in code): a rewarded video
    // that pays nothing but is counted and reported, the interstitial, the
    // notice.
    void test_rv();
    void test_is();
    void test_popup();

    void Awake() override;
    void Start() override;

    // The end of an interstitial: only one that was seen counts, for the
    // pacing, the tracker and attribution; one that failed, expired or
    // closed unseen only asks for the next.
    void InterstitialResultRoutine(bool _result);

private:
    // A rewarded offer: with a video ready, `routine` runs on this facade
    // when the service reports the reward; otherwise a new video is asked
    // for and the notice shows.
    void ShowRewardedOffer(void (AdManager::*routine)());
    void PlayRewardRoutine();
    void GoldKeyRewardRoutine();
    void CountRewardedVideo();
    // What follows every paid reward: the tracker, the offer's analytics
    // event (none when null), attribution and the install's count.
    void ReportRewardedVideo(void (GAManager::*analyticsEvent)());
    void JewerlyBoxRewardRoutine();
    void DiamondRewardRoutine();
    // A free claim's video has paid: the product grants one claim and the
    // video is counted and reported (unless no claim was left to pay), and
    // the next one is requested.
    void PayFreeClaim(FreeClaimShop* product, void (GAManager::*analyticsEvent)());
    static void SendAttribution(std::string_view mainName, std::string_view subName);
    static MopubCommunicator* Driver();

    inline static bool isNoAds_ = false;
};

}  // namespace dw
