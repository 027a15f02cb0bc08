/*
 * Applies the common product calls to a tab's slots, passing over the empty ones, and signs the
 * tab up for the daily reset event.
 */
#include "game/shop/ShopSlots.h"

#include <string>

#include "engine/Log.h"
#include "game/shell/EventManager.h"

namespace dw {

void BuyInSlot(std::span<const engine::Ref<Shop>> shops, int idx) {
    // The index is checked here because a span's operator[] is not required to check it.
    if (idx < 0 || static_cast<std::size_t>(idx) >= shops.size()) {
        return;
    }
    if (Shop* shop = shops[static_cast<std::size_t>(idx)].Get()) {
        shop->Buy();
    }
}

// Shop::Start calls Init too, so a product's Init has to bear being run more than once.
void InitEach(std::span<const engine::Ref<Shop>> shops) {
    for (const auto& slot : shops) {
        if (Shop* shop = slot.Get()) {
            shop->Init();
        }
    }
}

void ResetEach(std::span<const engine::Ref<Shop>> shops) {
    for (const auto& slot : shops) {
        if (Shop* shop = slot.Get()) {
            shop->Reset();
        }
    }
}

void ListenForDailyReset(engine::Ref<IListener> tab, std::string_view tabName) {
    if (EventManager* events = EventManager::instance.Get()) {
        events->AddListener(EVENT_TYPE::AdRewardShopReset, std::move(tab));
    } else {
        engine::Log::Error(
            "shop", "no event bus; the " + std::string(tabName) + " tab misses the daily reset");
    }
}

}  // namespace dw
