/*
 * Writes the pack tab's goods and prices, controls the two one-time packs' buttons and runs the
 * free jewel box's countdown. The count label has two users: SetJewerlyBoxDataText writes the
 * claims, and the routine it starts at zero claims writes the time left. A later call with claims
 * left stops the routine before it takes the label back.
 */
#include "game/shop/PackShopUIManager.h"

#include <string>

#include "engine/Singleton.h"
#include "game/shop/CashShopSaleTimer.h"
#include "game/shop/ShopLabels.h"
#include "game/shop/ShopTimer.h"

namespace dw {

void PackShopUIManager::Awake() {
    engine::singleton::ClaimFirst(instance, *this);
}

// Both prices use the same format, so the former and the current one read alike.
void PackShopUIManager::SetStartPackDataText(int diamond, int ruby, int emerald, float originPrice,
                                             float price) {
    SetLabelText(starterPack_emeraldRewardText, std::to_string(emerald));
    SetLabelText(starterPack_diamondRewardText, std::to_string(diamond));
    SetLabelText(starterPack_rubyRewardText, std::to_string(ruby));
    SetLabelText(starterPack_originPriceText, DollarPriceShortest(originPrice));
    SetLabelText(starterPack_priceText, DollarPriceShortest(price));
}

void PackShopUIManager::SetNoAdsPackDataText(int diamond, int gold, float price) {
    SetLabelText(noAdsPack_GoldRewardText, std::to_string(gold));
    SetLabelText(noAdsPack_diamondRewardText, std::to_string(diamond));
    SetLabelText(noAdsPack_priceText, DollarPriceShortest(price));
}

void PackShopUIManager::SetJewerlyBoxDataText(int currentCount, int fullCount) {
    engine::Text* label = jewerlyBoxCountText.Get();
    // Only the font size is set here; the text comes from the routine, which writes it before its
    // first wait.
    if (currentCount == 0) {
        if (label != nullptr) {
            label->fontSize = countdownFontSize;
        }
        StartRoutine("RunJewerlyBoxTimer", RunJewerlyBoxTimer());
        return;
    }
    // Without this the countdown would write over a text such as "2/3" on its next tick.
    StopAllRoutines();
    if (label != nullptr) {
        label->fontSize = claimsFontSize;
        label->SetText(std::to_string(currentCount) + "/" + std::to_string(fullCount));
    }
}

void PackShopUIManager::SetRelicBoxDataText(int price) {
    SetLabelText(relicBoxPriceText, std::to_string(price));
}

void PackShopUIManager::SetGoldKeyDataText(int reward, int price) {
    SetLabelText(goldKeyRewardText, std::to_string(reward));
    SetLabelText(goldKeyPriceText, std::to_string(price));
}

// A reward of 6 reads "5+1", so the two parts add up to the amount passed in.
void PackShopUIManager::SetGoldKeyBundleDataText(int reward, int price) {
    // The bundle reads as five and one more.
    SetLabelText(goldKeyBundleRewardText, std::to_string(reward - 1) + "+1");
    SetLabelText(goldKeyBundlePriceText, std::to_string(price));
}

void PackShopUIManager::SetBuyButton(bool isOn, int idx) {
    // Indexes 0 to 5 pass; others are dropped before the cast, which would turn -1 into a huge
    // position.
    if (idx < 0 || idx >= static_cast<int>(buyButtons.size())) {
        return;
    }
    const auto i = static_cast<std::size_t>(idx);
    ShowBuyButtonLook(buyButtons[i], buttonSprites, priceTextRt[i], isOn, kReleasedPriceY);
}

void PackShopUIManager::ActivateStarterPackBuyButton(bool value) {
    if (engine::Button* button = starterPackBuyButton.Get()) {
        button->SetInteractable(value);
    }
}

void PackShopUIManager::ActivateNoAdsPackBuyButton(bool value) {
    if (engine::Button* button = noAdsPackBuyButton.Get()) {
        button->SetInteractable(value);
    }
}

engine::Routine PackShopUIManager::RunJewerlyBoxTimer() {
    // Runs until SetJewerlyBoxDataText stops it, reading the remaining time anew on each pass.
    while (true) {
        SetLabelText(jewerlyBoxCountText,
                     CashShopSaleTimer::RemainText(ShopTimer::jewerlyBoxRemainTime));
        co_await engine::WaitForSeconds(1);
    }
}

}  // namespace dw
