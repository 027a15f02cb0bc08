/*
 * Keeps how many rewarded gold-key videos are left and pays a key for each. ShowAd checks the
 * count and either pays at once or asks AdManager for a video; GetReward pays, lowers and saves
 * the count, then has ShopTimer look at it. ShowCount passes the number to GoldKeyAdUIManager
 * after a change, and ResetData fills it up again.
 */
#include "game/progression/GoldKeyAdManager.h"

#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Singleton.h"
#include "game/progression/GoldKeyAdUIManager.h"
#include "game/progression/Inventory.h"
#include "game/progression/SavedInt.h"
#include "game/services/AdManager.h"
#include "game/shell/EsmPlayer.h"
#include "game/shop/ShopTimer.h"
#include "game/world/GameTag.h"

namespace dw {
namespace {

constexpr std::string_view kChannel = "goldkeyad";

std::string_view CountKey() {
    return GameTag::Name(GameTag::LocalKey::RemainGoldKeyAdCount);
}

GoldKeyAdUIManager* Ui() {
    return GoldKeyAdUIManager::instance.Get();
}

}  // namespace

void GoldKeyAdManager::Awake() {
    engine::singleton::ClaimFirst(instance, *this);
    remainAdCount_ = LoadSavedInt(CountKey(), SavedRange{0, fullAdCount}, OutOfRange::Nearest,
                                  fullAdCount, kChannel);
}

void GoldKeyAdManager::Start() {
    // Waits for Start because the UI manager registers in its own Awake, which may run after this
    // one's.
    ShowCount();
}

void GoldKeyAdManager::OpenGoldKeyAdPanel() {
    if (GoldKeyAdUIManager* ui = Ui()) {
        ui->ShowPanel(true);
    }
}

void GoldKeyAdManager::CloseGoldKeyAdPanel() {
    if (GoldKeyAdUIManager* ui = Ui()) {
        ui->ShowPanel(false);
    }
}

void GoldKeyAdManager::ShowAd() {
    EsmPlayer* sounds = EsmPlayer::instance.Get();
    if (remainAdCount_ <= 0) {
        if (sounds != nullptr) {
            sounds->UpgradeFailButtonClick();
        }
        return;
    }
    if (AdManager::IsNoAds()) {
        GetReward();
    } else if (AdManager* ads = AdManager::instance.Get()) {
        // The count is lowered in GetReward and not here, so a video that is merely requested uses
        // up nothing.
        ads->ShowGoldKeyRv();
    } else {
        engine::Log::Warning(kChannel, "no ad facade in the scene; no video to show");
    }
    if (sounds != nullptr) {
        sounds->buttonClick();
    }
}

void GoldKeyAdManager::ChangeAdButton(bool isOn) {
    if (GoldKeyAdUIManager* ui = Ui()) {
        ui->SetAdButtonImage(isOn);
    }
}

void GoldKeyAdManager::ChangeCloseButton(bool isOn) {
    if (GoldKeyAdUIManager* ui = Ui()) {
        ui->SetQuitButtonImage(isOn);
    }
}

bool GoldKeyAdManager::GetReward() {
    if (remainAdCount_ <= 0) {
        engine::Log::Warning(kChannel, "a gold-key reward with no video left; nothing paid");
        return false;
    }
    // Looked up before the count changes, so that a missing wallet doesn't use up a video.
    Inventory* wallet = Inventory::instance.Get();
    if (wallet == nullptr) {
        engine::Log::Error(kChannel, "no wallet in the scene; the video is left unpaid");
        return false;
    }
    wallet->PlusGoldKey(1);
    --remainAdCount_;
    SaveCount();
    // Comes after the count is lowered, so that the timer's check finds 0 when this was the last
    // video.
    if (ShopTimer* timer = ShopTimer::instance.Get()) {
        timer->CheckGoldKeyAdTimer();
    }
    // Must come before the key count-up: with videos left, say 2, SetRemainAdCountText stops all
    // the UI manager's routines and would cut the count-up off.
    ShowCount();
    if (GoldKeyAdUIManager* ui = Ui()) {
        ui->SetGoldKeyCountTextWithAnim(0, Inventory::totalGoldKey);
    }
    return true;
}

void GoldKeyAdManager::ResetData() {
    remainAdCount_ = fullAdCount;
    SaveCount();
    ShowCount();
}

void GoldKeyAdManager::SaveCount() {
    engine::PlayerPrefs::SetInt(CountKey(), remainAdCount_);
}

void GoldKeyAdManager::ShowCount() const {
    if (GoldKeyAdUIManager* ui = Ui()) {
        ui->SetRemainAdCountText(remainAdCount_, fullAdCount);
    }
}

}  // namespace dw
