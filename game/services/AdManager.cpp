#include "game/services/AdManager.h"

#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Runtime.h"
#include "engine/Singleton.h"
#include "game/progression/Saturating.h"
#include "game/progression/SavedInt.h"
#include "game/services/Appsflyer.h"
#include "game/services/MopubCommunicator.h"
#include "game/world/ObjectPoolingManager.h"

namespace dw {

namespace {
constexpr std::string_view kChannel = "ads";
}  // namespace

void AdManager::Awake() {
    engine::singleton::ClaimFirst(instance, *this);
    rvShownCount =
        LoadSavedInt(kRvWatchCountKey, SavedRange::AtLeast(0), OutOfRange::Ignore, 0, kChannel);
}

void AdManager::Start() {
    isNoAds_ = engine::PlayerPrefs::GetBool(kNoAdsKey, false);
    if (ObjectPoolingManager* pools = ObjectPoolingManager::instance.Get()) {
        pools->MakePool(kNoAdsInfoPool, noAdsInfoText, kNoAdsInfoCount);
    } else {
        engine::Log::Error(kChannel, "no object pools registered; the no-video notice is off");
    }
}

MopubCommunicator* AdManager::Driver() {
    return MopubCommunicator::instance.Get();
}

void AdManager::ShowPlayRewardRv() {
    MopubCommunicator* driver = Driver();
    if (driver != nullptr && driver->hasVideo()) {
        driver->showVideo([self = RefTo(this)] {
            if (AdManager* facade = self.Get()) {
                facade->PlayRewardRoutine();
            }
        });
        return;
    }
    if (driver != nullptr) {
        driver->loadVideo();
    }
    ShowNoAdsInfo();
}

void AdManager::ShowPlayEndIs() {
    MopubCommunicator* driver = Driver();
    if (driver == nullptr) {
        engine::Log::Warning(kChannel, "no ad driver; the interstitial is skipped");
        return;
    }
    driver->showInterstitial(&AdManager::InterstitialResultRoutine);
}

void AdManager::GetNoAds() {
    isNoAds_ = true;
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
            break;
        }
    }
    if (!paid) {
        engine::Log::Warning(kChannel, "rewarded video watched with no result panel to pay");
    }
    CountRewardedVideo();
    if (MopubCommunicator* driver = Driver()) {
        driver->loadVideo();
    }
}

void AdManager::CountRewardedVideo() {
    SendAttribution("ADS", "Watch_RV");
    SendAttribution("ADS", "Watch_AD");
    rvShownCount = SaturatingAdd(rvShownCount, 1);
    engine::PlayerPrefs::SetInt(kRvWatchCountKey, rvShownCount);
    if (rvShownCount == 3) {
        SendAttribution("ADS", "Watch_3time");
    }
}

void AdManager::InterstitialResultRoutine(bool) {
    engine::Log::Debug(kChannel, "Finish to watch lv");
    if (MopubCommunicator* driver = Driver()) {
        driver->loadInterstitial();
    }
    SendAttribution("ADS", "Watch_IS");
    SendAttribution("ADS", "Watch_AD");
}

void AdManager::SendAttribution(std::string_view mainName, std::string_view subName) {
    if (Appsflyer* attribution = Appsflyer::instance.Get()) {
        attribution->SendMessage_AppsFlyer(mainName, subName);
    }
}

}  // namespace dw
