/*
 * Supplies the jewel box's part of the claim cycle: its advert, its draw, its cooldown check and
 * its tab. The base class calls Grant while saving the claim, then CheckTimer, then Refresh.
 */
#include "game/shop/JewerlyBoxShop.h"

#include "engine/Log.h"
#include "engine/Random.h"
#include "game/progression/Inventory.h"
#include "game/services/AdManager.h"
#include "game/shop/BuyEffectManager.h"
#include "game/shop/PackShopManager.h"
#include "game/shop/ShopTimer.h"

namespace dw {

void JewerlyBoxShop::ShowVideo(AdManager& ads) {
    ads.ShowJewerlyBoxRv();
}

void JewerlyBoxShop::Grant() {
    // The upper bound is left out of both draws, so kind runs from 0 to 4 and amount from 10 to
    // 19.
    const int kind = engine::Random::Range(0, 5);
    const int amount = engine::Random::Range(10, 20);
    // Kind 0 plays RubyBundle and kind 2 the type two places after it, so reordering either enum
    // would show the wrong bag.
    if (BuyEffectManager* effects = BuyEffectManager::instance.Get()) {
        // The bag effects follow the jewels' order.
        effects->DoEffect(static_cast<BuyEffectManager::Type>(
            static_cast<int>(BuyEffectManager::Type::RubyBundle) + kind));
    }
    if (Inventory* wallet = Inventory::instance.Get()) {
        wallet->PlusJewerly(amount, static_cast<GameTag::Jewerly>(kind));
    } else {
        engine::Log::Error("shop", "no wallet to credit the free jewel box");
    }
}

void JewerlyBoxShop::CheckTimer() {
    if (ShopTimer* timer = ShopTimer::instance.Get()) {
        timer->CheckJewerlyBoxTimer();
    }
}

void JewerlyBoxShop::Refresh() {
    // Without a tab manager there is nothing to refill, and the claim stands.
    if (PackShopManager* tab = PackShopManager::instance.Get()) {
        tab->SetData();
    }
}

}  // namespace dw
