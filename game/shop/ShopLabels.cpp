/*
 * Formats prices and pushes texts, sprites and positions into a tab's labels and buttons. The
 * labels come in as references that may have lapsed, so each is looked up just before use and a
 * missing one does not stop the rest.
 */
#include "game/shop/ShopLabels.h"

#include "engine/Transform.h"
#include "game/shell/InvariantNumber.h"
#include "game/shell/SpritePairLook.h"

namespace dw {

std::string DollarPrice(float price) {
    return "$" + GeneralNumber(price, 7);
}

std::string DollarPriceShortest(float price) {
    return "$" + GeneralNumber(price, 0);
}

// Unlike DollarPriceShortest it pads the decimals: 4.9 gives "$4.90" here and "$4.9" there.
std::string DollarPriceN2(float price) {
    return "$" + GroupedNumber(price, 2);
}

void SetLabelText(const engine::Ref<engine::Text>& label, std::string text) {
    if (engine::Text* t = label.Get()) {
        t->SetText(std::move(text));
    }
}

void SetProductTexts(const engine::Ref<engine::Text>& rewardText,
                     const engine::Ref<engine::Text>& priceText,
                     const engine::Ref<engine::Text>& salePriceText, int reward, float price,
                     float salePriceValue, PriceFormat format) {
    SetLabelText(salePriceText, format(salePriceValue));
    SetLabelText(priceText, format(price));
    SetLabelText(rewardText, std::to_string(reward));
}

void ShowSaleLabels(std::span<const engine::Ref<engine::GameObject>> labels, bool value) {
    for (const auto& label : labels) {
        if (engine::GameObject* object = label.Get()) {
            object->SetActive(value);
        }
    }
}

void ShowBuyButtonLook(const engine::Ref<engine::Image>& button,
                       const std::array<std::string, 2>& sprites,
                       const engine::Ref<engine::RectTransform>& priceRt, bool isOn,
                       float releasedY) {
    ShowSpritePair(button, sprites, isOn);
    if (engine::RectTransform* rt = priceRt.Get()) {
        engine::Transform& tr = rt->transform();
        engine::Vec3 p = tr.localPosition();
        // Both heights are absolute, not offsets, so repeated presses do not add up: with
        // `releasedY` 4 the label goes to -1 when held and back to 4 however often it is pressed.
        p.y = isOn ? -1.0f : releasedY;
        tr.SetLocalPosition(p);
    }
}

}  // namespace dw
