/*
 * Writes the jewel tab's amounts and prices into its labels and switches the look of its buy
 * buttons and sale labels. Callers reach it through instance, which Awake claims, and pass plain
 * numbers; the data methods turn them into text through the shared label helpers. No product data
 * is kept between calls, so the labels show whatever was passed last.
 */
#include "game/shop/JewerlyShopUIManager.h"

#include <string>

#include "engine/Singleton.h"
#include "game/shop/ShopLabels.h"

namespace dw {

void JewerlyShopUIManager::Awake() {
    engine::singleton::ClaimFirst(instance, *this);
}

// SetProductTexts takes a single reward beside the two prices, so the ruby amount travels with
// them and the other two gems are written directly.
void JewerlyShopUIManager::SetJewerlyPack1DataText(int ruby, int emerald, int sapphire, float price,
                                                   float salePriceValue) {
    SetLabelText(jewerlyPack1_emeraldRewardText, std::to_string(emerald));
    SetProductTexts(jewerlyPack1_rubyRewardText, jewerlyPack1_priceText, jewerlyPack1_salePriceText,
                    ruby, price, salePriceValue, DollarPrice);
    SetLabelText(jewerlyPack1_sapphireRewardText, std::to_string(sapphire));
}

// All three amounts are int, so a call with two of them swapped still compiles and puts the
// numbers under the wrong gems.
void JewerlyShopUIManager::SetJewerlyPack2DataText(int sapphire, int amethyst, int opal,
                                                   float price, float salePriceValue) {
    SetLabelText(jewerlyPack2_amethystRewardText, std::to_string(amethyst));
    SetProductTexts(jewerlyPack2_opalRewardText, jewerlyPack2_priceText, jewerlyPack2_salePriceText,
                    opal, price, salePriceValue, DollarPrice);
    SetLabelText(jewerlyPack2_sapphireRewardText, std::to_string(sapphire));
}

// The bags' prices go through DollarPriceN2, while the two packs use DollarPrice.
void JewerlyShopUIManager::SetRubyBundleDataText(int reward, float price, float salePriceValue) {
    SetProductTexts(rubyBundle_rewardText, rubyBundle_priceText, rubyBundle_salePriceText, reward,
                    price, salePriceValue, DollarPriceN2);
}

void JewerlyShopUIManager::SetEmeraldBundleDataText(int reward, float price, float salePriceValue) {
    SetProductTexts(emeraldBundle_rewardText, emeraldBundle_priceText, emeraldBundle_salePriceText,
                    reward, price, salePriceValue, DollarPriceN2);
}

void JewerlyShopUIManager::SetSapphireBundleDataText(int reward, float price,
                                                     float salePriceValue) {
    SetProductTexts(sapphireBundle_rewardText, sapphireBundle_priceText,
                    sapphireBundle_salePriceText, reward, price, salePriceValue, DollarPriceN2);
}

void JewerlyShopUIManager::SetAmethystBundleDataText(int reward, float price,
                                                     float salePriceValue) {
    SetProductTexts(amethystBundle_rewardText, amethystBundle_priceText,
                    amethystBundle_salePriceText, reward, price, salePriceValue, DollarPriceN2);
}

void JewerlyShopUIManager::SetOpalBundleDataText(int reward, float price, float salePriceValue) {
    SetProductTexts(opalBundle_rewardText, opalBundle_priceText, opalBundle_salePriceText, reward,
                    price, salePriceValue, DollarPriceN2);
}

void JewerlyShopUIManager::SetBuyButton(bool isOn, int idx) {
    // buyButtons and priceTextRt have the same length, so this one check covers both lookups: 0 to
    // 6 pass, while -1 or 7 changes nothing.
    if (idx < 0 || idx >= static_cast<int>(buyButtons.size())) {
        return;
    }
    const auto i = static_cast<std::size_t>(idx);
    ShowBuyButtonLook(buyButtons[i], buttonSprites, priceTextRt[i], isOn, 0);
}

void JewerlyShopUIManager::SetSalePrice(bool value) {
    ShowSaleLabels(salePrice, value);
}

}  // namespace dw
