/*
 * Connects the game's ad offers to the ad driver, and pays and reports when the driver calls back.
 * The four rewarded offers go through ShowRewardedOffer, each with a member routine that runs when
 * the video ends: it pays, reports, then loads the next video. Interstitials have a separate path
 * with its own gate and result routine. Awake must run before a report, since it adds the tracker
 * and reads the watch count; Start makes the pool that the no-video notice is spawned from.
 */
#include "game/services/AdManager.h"

#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Runtime.h"
#include "engine/Singleton.h"
#include "game/progression/GoldKeyAdManager.h"
#include "game/progression/Saturating.h"
#include "game/progression/SavedInt.h"
#include "game/services/Appsflyer.h"
#include "game/services/GAManager.h"
#include "game/services/MopubCommunicator.h"
#include "game/services/Quellan/CrossPromotion.h"
#include "game/shop/FreeClaimShop.h"
#include "game/shop/MoneyShopManager.h"
#include "game/shop/PackShopManager.h"
#include "game/world/ObjectPoolingManager.h"

namespace dw {

namespace {
constexpr std::string_view kChannel = "ads";
}  // namespace

void AdManager::Awake() {
    engine::singleton::ClaimFirst(instance, *this);
    auto& added = gameObject().AddComponent<Quellan::Event::QuellanTracker>();
    tracker = added.RefTo(&added);
    // Asks for a count of at least 0, with 0 as the fallback, so the count goes on from earlier
    // sessions.
    rvShownCount =
        LoadSavedInt(kRvWatchCountKey, SavedRange::AtLeast(0), OutOfRange::Ignore, 0, kChannel);
}

bool AdManager::IsNoAds() {
    // The saved flag itself, so a caller that asks before any facade ran
    // its first frame (the library's start-up) already knows.
    if (engine::Runtime::HasCurrent()) {
        // Without a current runtime the preferences are not read, and the answer is the last value
        // held in memory.
        isNoAds_ = engine::PlayerPrefs::GetBool(kNoAdsKey, false);
    }
    return isNoAds_;
}

void AdManager::Start() {
    isNoAds_ = engine::PlayerPrefs::GetBool(kNoAdsKey, false);
    if (ObjectPoolingManager* pools = ObjectPoolingManager::instance.Get()) {
        // ShowNoAdsInfo spawns from this pool by the same name, so the pool has to exist before
        // the first offer.
        pools->MakePool(kNoAdsInfoPool, noAdsInfoText, kNoAdsInfoCount);
    } else {
        engine::Log::Error(kChannel, "no object pools registered; the no-video notice is off");
    }
}

MopubCommunicator* AdManager::Driver() {
    return MopubCommunicator::instance.Get();
}

// Shows a ready video and runs `routine` on this facade when the driver calls back. With none
// ready, the request is not queued: the player sees the notice and has to ask again.
void AdManager::ShowRewardedOffer(void (AdManager::*routine)()) {
    MopubCommunicator* driver = Driver();
    if (driver != nullptr && driver->hasVideo()) {
        // The callback captures a reference, not `this`, because the video can end after the scene
        // and its facade are gone.
        driver->showVideo([self = RefTo(this), routine] {
            if (AdManager* facade = self.Get()) {
                (facade->*routine)();
            } else {
                engine::Log::Warning(kChannel, "rewarded video ended after its scene; dropped");
            }
        });
        return;
    }
    if (driver != nullptr) {
        // Asks for a video now so that a later request may find one ready.
        driver->loadVideo();
    }
    ShowNoAdsInfo();
}

void AdManager::ShowPlayRewardRv() {
    ShowRewardedOffer(&AdManager::PlayRewardRoutine);
}

void AdManager::ShowGoldKeyRv() {
    ShowRewardedOffer(&AdManager::GoldKeyRewardRoutine);
}

void AdManager::ShowJewerlyBoxRv() {
    ShowRewardedOffer(&AdManager::JewerlyBoxRewardRoutine);
}

void AdManager::ShowDiamondRv() {
    ShowRewardedOffer(&AdManager::DiamondRewardRoutine);
}

void AdManager::test_rv() {
    // Its routine counts and reports only: no reward, no analytics event,
    // no new request.
    ShowRewardedOffer(&AdManager::CountRewardedVideo);
}

void AdManager::test_is() {
    ShowPlayEndIs();
}

void AdManager::test_popup() {
    ShowNoAdsInfo();
}

void AdManager::ShowPlayEndIs() {
    MopubCommunicator* driver = Driver();
    // The cross-promotion gate comes before the driver check, so a refusal ends here with no
    // warning about a driver.
    if (!Quellan::CrossPromotion::isInterstitialShowable()) {
        return;
    }
    if (driver == nullptr) {
        engine::Log::Warning(kChannel, "no ad driver; the interstitial is skipped");
        return;
    }
    driver->showInterstitial([self = RefTo(this)](bool _result) {
        if (AdManager* facade = self.Get()) {
            facade->InterstitialResultRoutine(_result);
        } else {
            engine::Log::Warning(kChannel, "interstitial ended after its scene; dropped");
        }
    });
}

void AdManager::GetNoAds() {
    isNoAds_ = true;
    // Saved as well as held in memory, because IsNoAds and Start both read the flag back from the
    // preferences.
    engine::PlayerPrefs::SetBool(kNoAdsKey, true);
}

void AdManager::ShowNoAdsInfo() {
    if (ObjectPoolingManager* pools = ObjectPoolingManager::instance.Get()) {
        pools->Spawn(kNoAdsInfoPool, {0, 0});
    }
}

void AdManager::PlayRewardRoutine() {
    // The result panel is reached by name, so the facade does not depend on
    // the world's result code; the first component that answers pays.
    bool paid = false;
    for (engine::Component* c : runtime().FindObjectsOfType<engine::Component>()) {
        if (runtime().bindings().Call(*c, kPlayRewardMethod)) {
            paid = true;
            // Stopping at the first answer keeps one video from being paid by two components.
            break;
        }
    }
    if (!paid) {
        engine::Log::Warning(kChannel, "rewarded video watched with no result panel to pay");
    }
    // Counted even when nothing paid, unlike the gold-key and free-claim routines, which report
    // after a successful payment.
    CountRewardedVideo();
    if (MopubCommunicator* driver = Driver()) {
        driver->loadVideo();
    }
}

void AdManager::GoldKeyRewardRoutine() {
    GoldKeyAdManager* offer = GoldKeyAdManager::instance.Get();
    if (offer == nullptr) {
        engine::Log::Warning(kChannel, "gold-key video watched with no offer to pay");
    } else if (offer->GetReward()) {
        // A report of a video that was already paid counts for nothing.
        ReportRewardedVideo(&GAManager::SendMessage_GoldKeyRv);
    }
    // The next video is requested whether or not the reward was paid.
    if (MopubCommunicator* driver = Driver()) {
        driver->loadVideo();
    }
}

namespace {

// The free claim in `slot` of a tab's products, or null.
template <class Tab>
FreeClaimShop* FreeClaimOf(std::size_t slot) {
    Tab* tab = Tab::instance.Get();
    // The cast gives null for an empty slot and for a product of another type, so PayFreeClaim has
    // one case to handle. `slot` is used as an index unchecked and must lie within the tab's
    // shops.
    return tab != nullptr ? dynamic_cast<FreeClaimShop*>(tab->shops[slot].Get()) : nullptr;
}

}  // namespace

void AdManager::JewerlyBoxRewardRoutine() {
    PayFreeClaim(
        FreeClaimOf<PackShopManager>(static_cast<std::size_t>(PackShopManager::Type::JwerlyBox)),
        &GAManager::SendMessage_GemBoxRv);
}

void AdManager::DiamondRewardRoutine() {
    PayFreeClaim(
        FreeClaimOf<MoneyShopManager>(static_cast<std::size_t>(MoneyShopManager::Type::Diamond1)),
        &GAManager::SendMessage_DiamondRv);
}

// Pays through the product's Claim, whose answer decides whether the video is counted and
// `analyticsEvent` is sent.
void AdManager::PayFreeClaim(FreeClaimShop* product, void (GAManager::*analyticsEvent)()) {
    if (product == nullptr) {
        engine::Log::Warning(kChannel, "free-claim video watched with no product to pay");
    } else if (product->Claim()) {
        // A report of a video that was already paid counts for nothing.
        ReportRewardedVideo(analyticsEvent);
    }
    if (MopubCommunicator* driver = Driver()) {
        driver->loadVideo();
    }
}

void AdManager::CountRewardedVideo() {
    ReportRewardedVideo(nullptr);
}

void AdManager::ReportRewardedVideo(void (GAManager::*analyticsEvent)()) {
    if (Quellan::Event::QuellanTracker* t = tracker.Get()) {
        t->triggerSeeAdsReward();
    }
    // Null, as CountRewardedVideo passes, leaves out the analytics event; the tracker, attribution
    // and count still run.
    if (analyticsEvent != nullptr) {
        if (GAManager* analytics = GAManager::Instance()) {
            (analytics->*analyticsEvent)();
        }
    }
    SendAttribution("ADS", "Watch_RV");
    // Watch_AD is also sent for interstitials, so it covers both kinds of ad, while Watch_RV marks
    // rewarded videos.
    SendAttribution("ADS", "Watch_AD");
    // Saturating, so a count at the top of its range stays there and does not wrap to a negative
    // number.
    rvShownCount = SaturatingAdd(rvShownCount, 1);
    engine::PlayerPrefs::SetInt(kRvWatchCountKey, rvShownCount);
    // Equality, not at least: going from 2 to 3 sends the event, going from 3 to 4 does not. The
    // saved count lets the three videos span several sessions.
    if (rvShownCount == 3) {
        SendAttribution("ADS", "Watch_3time");
    }
}

void AdManager::InterstitialResultRoutine(bool _result) {
    engine::Log::Debug(kChannel, "Finish to watch lv");
    if (MopubCommunicator* driver = Driver()) {
        // Requested before the result is looked at, so an interstitial that was not shown is
        // followed by a new load too.
        driver->loadInterstitial();
    }
    if (!_result) {
        return;
    }
    // From here on the interstitial counts as shown: cross-promotion, tracker and attribution are
    // told in turn.
    Quellan::CrossPromotion::reportShowInterstitial();
    if (Quellan::Event::QuellanTracker* t = tracker.Get()) {
        t->triggerSeeAdsInterstitial();
    }
    SendAttribution("ADS", "Watch_IS");
    SendAttribution("ADS", "Watch_AD");
}

void AdManager::SendAttribution(std::string_view mainName, std::string_view subName) {
    // With no attribution component registered the event is dropped, not kept for later.
    if (Appsflyer* attribution = Appsflyer::instance.Get()) {
        attribution->SendMessage_AppsFlyer(mainName, subName);
    }
}

}  // namespace dw
