#include "content/StoreItems.h"

#include <cstdio>

#include "game/shop/StoreCatalogue.h"

namespace dw {
namespace {

// The names the store shows, in GameTag::InApp order.
constexpr const char* kTitles[] = {
    "Starter Pack",
    "No-Ads Pack",
    "Gem Pack 1",
    "Gem Pack 2",
    "Ruby Bag",
    "Emerald Bag",
    "Sapphire Bag",
    "Amethyst Bag",
    "Opal Bag",
    "350 Diamonds",
    "520 Diamonds",
    "1250 Diamonds",
    "3000 Diamonds",
    "Gem Pack 1 (Sale)",
    "Gem Pack 2 (Sale)",
    "Ruby Bag (Sale)",
    "Emerald Bag (Sale)",
    "Sapphire Bag (Sale)",
    "Amethyst Bag (Sale)",
    "Opal Bag (Sale)",
    "350 Diamonds (Sale)",
    "520 Diamonds (Sale)",
    "1250 Diamonds (Sale)",
    "3000 Diamonds (Sale)",
};

}  // namespace

std::vector<StoreItem> StoreItems() {
    std::vector<StoreItem> items;
    for (const auto& row : StoreCatalogue::StoreRows()) {
        char price[32];
        std::snprintf(price, sizeof price, "US$%.2f", static_cast<double>(row.price));
        // The one-time packs are owned for good; everything else is used up.
        const auto type = StoreCatalogue::IsOneTimePack(row.value)
                              ? engine::StoreProductType::NonConsumable
                              : engine::StoreProductType::Consumable;
        // The store sells each product under its product code.
        items.push_back(
            {std::string(row.code), type, kTitles[static_cast<std::size_t>(row.value)], price});
    }
    return items;
}

}  // namespace dw
