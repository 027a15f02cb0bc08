/*
 * Supplies the diamond side of a free-claim shop: the reward range, the video, the grant, and the
 * timer and tab to update. Grant turns the number of claims left into a multiplier k, draws an
 * amount with DrawAmount, starts the effect and credits the wallet. The rewards set in InitOnce
 * are the bounds that the draw scales.
 */
#include "game/shop/Diamond1Shop.h"

#include <string>

#include "engine/Log.h"
#include "engine/Random.h"
#include "game/progression/Inventory.h"
#include "game/services/AdManager.h"
#include "game/shop/BuyEffectManager.h"
#include "game/shop/CashShopSaleTimer.h"
#include "game/shop/MoneyShopManager.h"
#include "game/shop/ShopTimer.h"

namespace dw {

Diamond1Shop::Draw Diamond1Shop::DrawAmount(int k, int first, int second) {
    Draw d;
    d.low = first * k;
    d.high = (second + 1) * k;
    // With rewards 5 and 20 and k = 1, low is 5, half 10 and high 21, so about nine draws in ten
    // come from Range(5, 10) and the rest from Range(10, 21). With k = 3 the three bounds are 15,
    // 31 and 63.
    const int half = d.high / 2;
    d.amount = engine::Random::Range(0, 100) < 90 ? engine::Random::Range(d.low, half)
                                                  : engine::Random::Range(half, d.high);
    return d;
}

void Diamond1Shop::InitOnce() {
    FreeClaimShop::InitOnce();
    SetRewards({5, 20});
}

void Diamond1Shop::ShowVideo(AdManager& ads) {
    ads.ShowDiamondRv();
}

void Diamond1Shop::Grant() {
    // Claims left 3, 2, 1 draw for the first, second and third claim.
    const int k = fullCount + 1 - claimsLeft();
    const Draw d = DrawAmount(k, rewards()[0], rewards()[1]);
    engine::Log::Debug("shop", "min:" + std::to_string(d.low) + ",max:" + std::to_string(d.high) +
                                   "/" + std::to_string(d.amount));
    if (BuyEffectManager* effects = BuyEffectManager::instance.Get()) {
        // Must run before PlusDiamond: the count-up starts from the totals at this call, which
        // must not yet include the new diamonds.
        effects->DoEffect(BuyEffectManager::Type::Diamond1);
    }
    if (Inventory* wallet = Inventory::instance.Get()) {
        wallet->PlusDiamond(d.amount);
    } else {
        engine::Log::Error("shop", "no wallet to credit the free diamonds");
    }
}

void Diamond1Shop::CheckTimer() {
    if (ShopTimer* timer = ShopTimer::instance.Get()) {
        timer->CheckDiamond1ShopTimer();
    }
}

void Diamond1Shop::Refresh() {
    if (MoneyShopManager* tab = MoneyShopManager::instance.Get()) {
        tab->SetData(CashShopSaleTimer::SaleTimeNow());
    }
}

}  // namespace dw
