#pragma once

#include <any>
#include <array>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "game/shell/IListener.h"
#include "game/shop/Shop.h"

namespace dw {

// The money tab of the cash shop: the free diamonds, four diamond packs for
// real money (each with its sale twin) and three gold bundles for diamonds.
// Forwards the buy buttons, refills the tab's texts and gives the free
// diamonds their three claims back on the daily reset.
class MoneyShopManager : public engine::Component, public IListener {
public:
    enum class Type { Diamond1, Diamond2, Diamond3, Diamond4, Diamond5, Gold, GoldBundle, GoldBox };
    static constexpr int kSlots = 8;
    static constexpr int kSaleSlots = 4;

    // The first one while none is alive.
    inline static engine::Ref<MoneyShopManager> instance;

    // Scene data, by Type; the sale twins of the four packs.
    std::array<engine::Ref<Shop>, kSlots> shops;
    std::array<engine::Ref<Shop>, kSaleSlots> saleShops;

    // Bound to the tab's buy buttons.
    void Buy(int idx);
    void ChangeBuyButton(int idx, bool isOn);
    // Refills every text; `isSale` is whether the sale window is open.
    void SetData(bool isSale);
    // The sale window opened (true) or closed (false).
    void ShowSalePrice(bool value);
    void Reset();
    void Initialize();

    void OnEvent(EVENT_TYPE event_type, engine::Component* sender, const std::any& param) override;

    void Awake() override;
    // Sets the products up and listens for the daily reset.
    void Start() override;
};

}  // namespace dw
