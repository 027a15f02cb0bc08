/*
 * Declares the component that holds the jewel tab's widget references and the methods that fill
 * them. The references come from the scene, while numbers and flags arrive as arguments, so the
 * class keeps no product data of its own. Each product has one data method that sets its amounts
 * together with both prices; button looks and sale labels are switched separately.
 */
#pragma once

#include <array>
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Ref.h"
#include "engine/Text.h"

namespace dw {

// The jewel tab's widgets: the gem packs' three amounts, the bags' amount,
// every product's price (regular and sale), the buy buttons' pressed look
// and the sale labels shown inside the sale window.
class JewerlyShopUIManager : public engine::Component {
public:
    // The first one while none is alive.
    inline static engine::Ref<JewerlyShopUIManager> instance;

    // Scene data.
    engine::Ref<engine::Text> jewerlyPack1_rubyRewardText;
    engine::Ref<engine::Text> jewerlyPack1_emeraldRewardText;
    engine::Ref<engine::Text> jewerlyPack1_sapphireRewardText;
    // Every product has such a pair of price labels, and its data method fills both in the same
    // call.
    engine::Ref<engine::Text> jewerlyPack1_priceText;
    engine::Ref<engine::Text> jewerlyPack1_salePriceText;
    // The second pack shares only the sapphire with the first; its other gems are amethyst and
    // opal.
    engine::Ref<engine::Text> jewerlyPack2_sapphireRewardText;
    engine::Ref<engine::Text> jewerlyPack2_amethystRewardText;
    engine::Ref<engine::Text> jewerlyPack2_opalRewardText;
    engine::Ref<engine::Text> jewerlyPack2_priceText;
    engine::Ref<engine::Text> jewerlyPack2_salePriceText;
    // A bag holds one kind of gem, so one amount label is enough.
    engine::Ref<engine::Text> rubyBundle_rewardText;
    engine::Ref<engine::Text> rubyBundle_priceText;
    engine::Ref<engine::Text> rubyBundle_salePriceText;
    engine::Ref<engine::Text> emeraldBundle_rewardText;
    engine::Ref<engine::Text> emeraldBundle_priceText;
    engine::Ref<engine::Text> emeraldBundle_salePriceText;
    engine::Ref<engine::Text> sapphireBundle_rewardText;
    engine::Ref<engine::Text> sapphireBundle_priceText;
    engine::Ref<engine::Text> sapphireBundle_salePriceText;
    engine::Ref<engine::Text> amethystBundle_rewardText;
    engine::Ref<engine::Text> amethystBundle_priceText;
    engine::Ref<engine::Text> amethystBundle_salePriceText;
    engine::Ref<engine::Text> opalBundle_rewardText;
    engine::Ref<engine::Text> opalBundle_priceText;
    engine::Ref<engine::Text> opalBundle_salePriceText;
    // Seven entries, as many as JewerlyShopManager::Type has values. SetBuyButton uses one index
    // for this array and priceTextRt, so their order must agree.
    std::array<engine::Ref<engine::Image>, 7> buyButtons;
    std::array<engine::Ref<engine::RectTransform>, 7> priceTextRt;
    // Pressed, released.
    std::array<std::string, 2> buttonSprites;
    // Switched together by SetSalePrice, not product by product.
    std::array<engine::Ref<engine::GameObject>, 7> salePrice;

    void SetJewerlyPack1DataText(int ruby, int emerald, int sapphire, float price,
                                 float salePriceValue);
    void SetJewerlyPack2DataText(int sapphire, int amethyst, int opal, float price,
                                 float salePriceValue);
    void SetRubyBundleDataText(int reward, float price, float salePriceValue);
    void SetEmeraldBundleDataText(int reward, float price, float salePriceValue);
    void SetSapphireBundleDataText(int reward, float price, float salePriceValue);
    void SetAmethystBundleDataText(int reward, float price, float salePriceValue);
    void SetOpalBundleDataText(int reward, float price, float salePriceValue);
    // An idx outside the button array is ignored.
    void SetBuyButton(bool isOn, int idx);
    void SetSalePrice(bool value);

    void Awake() override;
};

}  // namespace dw
