#pragma once

#include <array>
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Text.h"

namespace dw {

// The money tab's widgets: the free diamonds' claims (or their cooldown's
// countdown) and reward range, the packs' amounts and prices (regular and
// sale), the gold bundles' amounts and prices, the buy buttons' pressed
// look and the sale labels shown inside the sale window.
class MoneyShopUIManager : public engine::Component {
public:
    // The first one while none is alive.
    inline static engine::Ref<MoneyShopUIManager> instance;

    // Scene data.
    engine::Ref<engine::Text> diamond1_rewardText;
    engine::Ref<engine::Text> diamond1_PriceText;
    engine::Ref<engine::Text> diamond2_rewardText;
    engine::Ref<engine::Text> diamond2_PriceText;
    engine::Ref<engine::Text> diamond2_salePriceText;
    engine::Ref<engine::Text> diamond3_rewardText;
    engine::Ref<engine::Text> diamond3_PriceText;
    engine::Ref<engine::Text> diamond3_salePriceText;
    engine::Ref<engine::Text> diamond4_rewardText;
    engine::Ref<engine::Text> diamond4_PriceText;
    engine::Ref<engine::Text> diamond4_salePriceText;
    engine::Ref<engine::Text> diamond5_rewardText;
    engine::Ref<engine::Text> diamond5_PriceText;
    engine::Ref<engine::Text> diamond5_salePriceText;
    engine::Ref<engine::Text> gold1_rewardText;
    engine::Ref<engine::Text> gold1_PriceText;
    engine::Ref<engine::Text> gold2_rewardText;
    engine::Ref<engine::Text> gold2_PriceText;
    engine::Ref<engine::Text> gold3_rewardText;
    engine::Ref<engine::Text> gold3_PriceText;
    std::array<engine::Ref<engine::Image>, 8> buyButtons;
    std::array<engine::Ref<engine::RectTransform>, 8> priceTextRt;
    // Pressed, released.
    std::array<std::string, 2> buttonSprites;
    std::array<engine::Ref<engine::GameObject>, 4> salePrice;
    // The free diamonds' label sizes while counting down and with claims
    // left.
    int countdownFontSize = 10;
    int claimsFontSize = 13;

    void SetDiamond1DataText(int currentCount, int fullCount, int minReward, int maxReward);
    void SetDiamond2DataText(int reward, float price, float salePriceValue);
    void SetDiamond3DataText(int reward, float price, float salePriceValue);
    void SetDiamond4DataText(int reward, float price, float salePriceValue);
    void SetDiamond5DataText(int reward, float price, float salePriceValue);
    void SetGold1DataText(int reward, int price);
    void SetGold2DataText(int reward, int price);
    void SetGold3DataText(int reward, int price);
    void SetBuyButton(bool isOn, int idx);
    void SetSalePrice(bool value);
    // The free diamonds' countdown, at once and then every second.
    engine::Routine RunDiamond1Timer();

    void Awake() override;
};

}  // namespace dw
