#pragma once

#include <array>
#include <string>

#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Text.h"

namespace dw {

// The pack tab's widgets: the two one-time packs' goods and prices and
// their buttons (not interactable once bought), the free jewel box's claims
// (or its cooldown's countdown), the diamond prices of the relic box and
// the gold keys, and the buy buttons' pressed look.
class PackShopUIManager : public engine::Component {
public:
    // The first one while none is alive.
    inline static engine::Ref<PackShopUIManager> instance;

    // Scene data.
    engine::Ref<engine::Text> starterPack_diamondRewardText;
    engine::Ref<engine::Text> starterPack_rubyRewardText;
    engine::Ref<engine::Text> starterPack_emeraldRewardText;
    engine::Ref<engine::Text> starterPack_originPriceText;
    engine::Ref<engine::Text> starterPack_priceText;
    engine::Ref<engine::Text> noAdsPack_diamondRewardText;
    engine::Ref<engine::Text> noAdsPack_GoldRewardText;
    engine::Ref<engine::Text> noAdsPack_priceText;
    engine::Ref<engine::Text> jewerlyBoxCountText;
    engine::Ref<engine::Text> relicBoxPriceText;
    engine::Ref<engine::Text> goldKeyRewardText;
    engine::Ref<engine::Text> goldKeyPriceText;
    engine::Ref<engine::Text> goldKeyBundleRewardText;
    engine::Ref<engine::Text> goldKeyBundlePriceText;
    std::array<engine::Ref<engine::Image>, 6> buyButtons;
    std::array<engine::Ref<engine::RectTransform>, 6> priceTextRt;
    // Pressed, released.
    std::array<std::string, 2> buttonSprites;
    engine::Ref<engine::Button> starterPackBuyButton;
    engine::Ref<engine::Button> noAdsPackBuyButton;
    // The jewel box label's sizes while counting down and with claims left.
    int countdownFontSize = 10;
    int claimsFontSize = 13;
    // Where a released button's price label rests.
    static constexpr float kReleasedPriceY = 2.2f;

    void SetStartPackDataText(int diamond, int ruby, int emerald, float originPrice, float price);
    void SetNoAdsPackDataText(int diamond, int gold, float price);
    void SetJewerlyBoxDataText(int currentCount, int fullCount);
    void SetRelicBoxDataText(int price);
    void SetGoldKeyDataText(int reward, int price);
    void SetGoldKeyBundleDataText(int reward, int price);
    void SetBuyButton(bool isOn, int idx);
    void ActivateStarterPackBuyButton(bool value);
    void ActivateNoAdsPackBuyButton(bool value);
    // The jewel box's countdown, at once and then every second.
    engine::Routine RunJewerlyBoxTimer();

    void Awake() override;
};

}  // namespace dw
