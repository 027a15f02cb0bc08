#pragma once

#include <any>
#include <array>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "game/shell/IListener.h"
#include "game/shop/Shop.h"

namespace dw {

// The pack tab of the cash shop: the one-time starter and no-ads packs, the
// free jewel box, a relic box, one gold key and a bundle of gold keys.
// Forwards the buy buttons, refills the tab's texts and gives the free
// jewel box its three claims back on the daily reset.
class PackShopManager : public engine::Component, public IListener {
public:
    enum class Type { StarterPack, NoAdsPack, JwerlyBox, RelicBox, GoldKey, GoldKeyBundle };
    static constexpr int kSlots = 6;
    // The starter pack's former price, shown crossed out.
    static constexpr float kStarterPackOriginPrice = 4.9f;

    // The first one while none is alive.
    inline static engine::Ref<PackShopManager> instance;

    // Scene data, by Type.
    std::array<engine::Ref<Shop>, kSlots> shops;

    // Bound to the tab's buy buttons.
    void Buy(int idx);
    void ChangeBuyButton(int idx, bool isOn);
    void SetData();
    void Reset();
    void Initialize();
    // The one-time packs' buttons: interactable when `value` is true.
    void SetStarterPackShopSoldOut(bool value);
    void SetNoAdsPackShopSoldOut(bool value);

    void OnEvent(EVENT_TYPE event_type, engine::Component* sender, const std::any& param) override;

    void Awake() override;
    // Sets the products up and listens for the daily reset.
    void Start() override;
};

}  // namespace dw
