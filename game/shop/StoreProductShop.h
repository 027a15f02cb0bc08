#pragma once

#include <array>
#include <string_view>

#include "engine/Ref.h"
#include "game/services/Quellan/BoolEvent.h"
#include "game/services/Quellan/Event/QuellanTracker.h"
#include "game/shop/Shop.h"
#include "game/shop/StoreCatalogue.h"
#include "game/world/GameTag.h"

namespace dw {

// A product sold for real money through the store (one per GameTag::InApp
// value; its row of the catalogue gives its price, goods, effect, code and
// attribution label). A press starts the purchase through IapManager; the
// outcome comes back through onBuyEvent to GiveReward, which plays the
// effect, credits the goods, reports the purchase and plays the sway sound.
// Regular products sell outside the daily sale window and their sale twins
// inside it; a press on a regular product inside the window buys its twin.
// The starter and no-ads packs have no gate and sell once.
class StoreProductShop : public Shop {
public:
    // The one-time packs' sold-out flags, by value (StarterPack, NoAdsPack).
    inline static std::array<bool, 2> isSoldOut{};
    static constexpr std::array<std::string_view, 2> kSoldOutKeys = {"StarterPackBuy",
                                                                     "NoAdsPackBuy"};

    // Scene data: which product this is, and for a regular product its
    // sale twin.
    GameTag::InApp product = GameTag::InApp::StarterPack;
    engine::Ref<StoreProductShop> saleTwin;

    engine::Ref<Quellan::Event::QuellanTracker> tracker;
    Quellan::BoolEvent onBuyEvent;

    const StoreCatalogue::StoreRow& row() const { return StoreCatalogue::Of(product); }
    bool isOneTimePack() const { return StoreCatalogue::IsOneTimePack(product); }

    void InitOnce() override;
    // A one-time pack's button on the pack tab is interactable until the
    // pack is bought.
    void Init() override;
    void Buy() override;
    bool Restore() override { return false; }
    void GiveReward(bool isResult) override;
};

}  // namespace dw
