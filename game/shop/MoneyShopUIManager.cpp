/*
 * Shows the money tab's numbers and keeps the free diamonds' countdown running. Most data methods
 * only format their arguments into labels, but SetDiamond1DataText also chooses between two
 * states: claims left, or a countdown routine that rewrites the same price label every second.
 * Each call with claims left stops that routine, so the two states do not write over each other.
 */
#include "game/shop/MoneyShopUIManager.h"

#include <string>

#include "engine/Singleton.h"
#include "game/shop/CashShopSaleTimer.h"
#include "game/shop/ShopLabels.h"
#include "game/shop/ShopTimer.h"

namespace dw {

void MoneyShopUIManager::Awake() {
    engine::singleton::ClaimFirst(instance, *this);
}

void MoneyShopUIManager::SetDiamond1DataText(int currentCount, int fullCount, int minReward,
                                             int maxReward) {
    engine::Text* price = diamond1_PriceText.Get();
    // With no claims left, the routine writes the price label, and the reward shows the unscaled
    // range, that of a first claim.
    if (currentCount == 0) {
        if (price != nullptr) {
            price->fontSize = countdownFontSize;
        }
        SetLabelText(diamond1_rewardText,
                     std::to_string(minReward) + "~" + std::to_string(maxReward));
        StartRoutine("RunDiamond1Timer", RunDiamond1Timer());
        return;
    }
    // The countdown has to stop first, or its next tick would replace the claims text.
    StopAllRoutines();
    if (price != nullptr) {
        price->fontSize = claimsFontSize;
        price->SetText(std::to_string(currentCount) + "/" + std::to_string(fullCount));
    }
    // The range of the claim to come: the k-th claim draws from k times
    // the first claim's range.
    const int k = fullCount + 1 - currentCount;
    SetLabelText(diamond1_rewardText,
                 std::to_string(minReward * k) + "~" + std::to_string(maxReward * k));
}

// MoneyShopManager passes the price in force as price and the other one as salePriceValue, which
// during the sale is the regular price.
void MoneyShopUIManager::SetDiamond2DataText(int reward, float price, float salePriceValue) {
    SetProductTexts(diamond2_rewardText, diamond2_PriceText, diamond2_salePriceText, reward, price,
                    salePriceValue, DollarPrice);
}

void MoneyShopUIManager::SetDiamond3DataText(int reward, float price, float salePriceValue) {
    SetProductTexts(diamond3_rewardText, diamond3_PriceText, diamond3_salePriceText, reward, price,
                    salePriceValue, DollarPrice);
}

void MoneyShopUIManager::SetDiamond4DataText(int reward, float price, float salePriceValue) {
    SetProductTexts(diamond4_rewardText, diamond4_PriceText, diamond4_salePriceText, reward, price,
                    salePriceValue, DollarPrice);
}

void MoneyShopUIManager::SetDiamond5DataText(int reward, float price, float salePriceValue) {
    SetProductTexts(diamond5_rewardText, diamond5_PriceText, diamond5_salePriceText, reward, price,
                    salePriceValue, DollarPrice);
}

// Gold is paid for in diamonds, so the price is a plain whole number without a dollar format or a
// sale label.
void MoneyShopUIManager::SetGold1DataText(int reward, int price) {
    SetLabelText(gold1_PriceText, std::to_string(price));
    SetLabelText(gold1_rewardText, std::to_string(reward));
}

void MoneyShopUIManager::SetGold2DataText(int reward, int price) {
    SetLabelText(gold2_PriceText, std::to_string(price));
    SetLabelText(gold2_rewardText, std::to_string(reward));
}

void MoneyShopUIManager::SetGold3DataText(int reward, int price) {
    SetLabelText(gold3_PriceText, std::to_string(price));
    SetLabelText(gold3_rewardText, std::to_string(reward));
}

void MoneyShopUIManager::SetBuyButton(bool isOn, int idx) {
    if (idx < 0 || idx >= static_cast<int>(buyButtons.size())) {
        return;
    }
    const auto i = static_cast<std::size_t>(idx);
    ShowBuyButtonLook(buyButtons[i], buttonSprites, priceTextRt[i], isOn, 0);
}

void MoneyShopUIManager::SetSalePrice(bool value) {
    ShowSaleLabels(salePrice, value);
}

engine::Routine MoneyShopUIManager::RunDiamond1Timer() {
    // The loop has no exit of its own; it runs until SetDiamond1DataText stops it.
    while (true) {
        SetLabelText(diamond1_PriceText,
                     CashShopSaleTimer::RemainText(ShopTimer::diamondRemainTime));
        co_await engine::WaitForSeconds(1);
    }
}

}  // namespace dw
