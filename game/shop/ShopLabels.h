#pragma once

#include <array>
#include <span>
#include <string>

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Ref.h"
#include "engine/Text.h"

namespace dw {

// What the cash shop's tabs print, the same whatever the host's locale.

// "$" and the price with at most 7 significant digits ("$2.99", "$15.99").
std::string DollarPrice(float price);
// "$" and the price's shortest text ("$4.9").
std::string DollarPriceShortest(float price);
// "$" and the price with two decimals and group separators ("$2.99").
std::string DollarPriceN2(float price);

// Sets a label's text; a lapsed label is left alone.
void SetLabelText(const engine::Ref<engine::Text>& label, std::string text);

// A product's amount and its two prices: the price label shows `price`,
// the sale label `salePriceValue`, both printed by `format`.
using PriceFormat = std::string (*)(float);
void SetProductTexts(const engine::Ref<engine::Text>& rewardText,
                     const engine::Ref<engine::Text>& priceText,
                     const engine::Ref<engine::Text>& salePriceText, int reward, float price,
                     float salePriceValue, PriceFormat format);

// Shows or hides the sale labels of a tab.
void ShowSaleLabels(std::span<const engine::Ref<engine::GameObject>> labels, bool value);

// A tab's buy button held (true) or released: the button shows its pressed
// or released sprite and its price label drops to y = -1 or returns to
// `releasedY`, keeping x and z.
void ShowBuyButtonLook(const engine::Ref<engine::Image>& button,
                       const std::array<std::string, 2>& sprites,
                       const engine::Ref<engine::RectTransform>& priceRt, bool isOn,
                       float releasedY);

}  // namespace dw
