#pragma once

#include <array>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "game/shop/Shop.h"

namespace dw {

// The jewel tab of the cash shop: two gem packs and five jewel bags for
// real money, each with its sale twin. Forwards the buy buttons and refills
// the tab's texts; it has no free products and no daily reset.
class JewerlyShopManager : public engine::Component {
public:
    enum class Type {
        JewerlyPack1,
        JewerlyPack2,
        RubyBundle,
        EmeraldBundle,
        SapphireBundle,
        AmethystBundle,
        OpalBundle
    };
    static constexpr int kSlots = 7;

    // The first one while none is alive.
    inline static engine::Ref<JewerlyShopManager> instance;

    // Scene data, by Type: the regular products and their sale twins.
    std::array<engine::Ref<Shop>, kSlots> shops;
    std::array<engine::Ref<Shop>, kSlots> saleShops;

    // Bound to the tab's buy buttons.
    void Buy(int idx);
    void ChangeBuyButton(int idx, bool isOn);
    // Refills every text; `isSale` is whether the sale window is open.
    void SetData(bool isSale);
    // The sale window opened (true) or closed (false).
    void ShowSalePrice(bool value);

    void Awake() override;
};

}  // namespace dw
