#pragma once

#include "game/shell/ButtonInScrollView.h"
#include "game/shop/JewerlyShopManager.h"
#include "game/shop/MoneyShopManager.h"
#include "game/shop/PackShopManager.h"

namespace dw {

// A buy button of a cash-shop tab: its press and release show the held look
// of its slot through the tab's ChangeBuyButton (true on press, false on
// release). The clicks themselves are bound to the tab's Buy in the scene.
template <class Tab, int Slot>
class ShopBuyButton final : public ButtonInScrollView {
public:
    static constexpr int slot = Slot;

    void OnEventPointerDown() override { Forward(true); }
    void OnEventPointUp() override { Forward(false); }

private:
    static void Forward(bool isOn) {
        if (Tab* tab = Tab::instance.Get()) {
            tab->ChangeBuyButton(Slot, isOn);
        }
    }
};

using StarterPackBuyButton = ShopBuyButton<PackShopManager, 0>;
using NoAdsPackBuyButton = ShopBuyButton<PackShopManager, 1>;
using JewerlyBoxBuyButton = ShopBuyButton<PackShopManager, 2>;
using RelicBoxBuyButton = ShopBuyButton<PackShopManager, 3>;
using GoldKeyBuyButton = ShopBuyButton<PackShopManager, 4>;
using GoldKeyBundleBuyButton = ShopBuyButton<PackShopManager, 5>;

using Diamond1BuyButton = ShopBuyButton<MoneyShopManager, 0>;
using Diamond2BuyButton = ShopBuyButton<MoneyShopManager, 1>;
using Diamond3BuyButton = ShopBuyButton<MoneyShopManager, 2>;
using Diamond4BuyButton = ShopBuyButton<MoneyShopManager, 3>;
using Diamond5BuyButton = ShopBuyButton<MoneyShopManager, 4>;
using Gold1BuyButton = ShopBuyButton<MoneyShopManager, 5>;
using Gold2BuyButton = ShopBuyButton<MoneyShopManager, 6>;
using Gold3BuyButton = ShopBuyButton<MoneyShopManager, 7>;

using JewerlyPack1BuyButton = ShopBuyButton<JewerlyShopManager, 0>;
using JewerlyPack2BuyButton = ShopBuyButton<JewerlyShopManager, 1>;
using RubyBundleBuyButton = ShopBuyButton<JewerlyShopManager, 2>;
using EmeraldBundleBuyButton = ShopBuyButton<JewerlyShopManager, 3>;
using SapphireBundleBuyButton = ShopBuyButton<JewerlyShopManager, 4>;
using AmethystBundleBuyButton = ShopBuyButton<JewerlyShopManager, 5>;
using OpalBundleBuyButton = ShopBuyButton<JewerlyShopManager, 6>;

}  // namespace dw
