#pragma once

#include <array>
#include <span>
#include <string_view>

#include "game/shop/BuyEffectManager.h"
#include "game/world/GameTag.h"

namespace dw {

// One step of a product's grant, credited through the wallet (or the relic
// holder, or the ad facade's no-ads flag) in the listed order.
struct GrantStep {
    enum class Kind { Gold, Diamond, Jewerly, GoldKey, RelicBox, NoAds };
    Kind kind = Kind::Gold;
    int amount = 0;
    GameTag::Jewerly jewel = GameTag::Jewerly::Ruby;
};

// The cash shop's products and what each costs and grants. Product codes
// and attribution labels are case-sensitive and kept exactly as the
// reports expect them ("Stater Pack" included).
class StoreCatalogue {
public:
    static constexpr int kStoreProducts = 24;
    static constexpr int kRegularProducts = 13;
    static constexpr int kSaleTwinOffset = 11;  // a twin's value minus its regular one's

    // A store product, bought for real money; `price` is the list price in
    // US dollars, only shown.
    struct StoreRow {
        GameTag::InApp value;
        std::string_view className;
        std::string_view code;
        float price;
        std::array<GrantStep, 3> steps;
        int stepCount;
        bool noAds;  // the grant ends with the no-ads flag
        BuyEffectManager::Type effect;
        std::string_view label;
    };
    // A product paid at once with diamonds.
    enum class Sound { SwayFlying, UpgradeSuccess };
    struct DiamondRow {
        std::string_view className;
        std::string_view tab;
        float price;
        int reward;
        GrantStep::Kind grant;
        BuyEffectManager::Type effect;
        Sound sound;
    };

    static std::span<const StoreRow> StoreRows();
    static const StoreRow& Of(GameTag::InApp value);
    static std::span<const DiamondRow> DiamondRows();

    // The one-time packs (starter and no-ads) have no sale gate.
    static bool IsOneTimePack(GameTag::InApp value) { return static_cast<int>(value) < 2; }
    static bool IsSaleTwin(GameTag::InApp value) {
        return static_cast<int>(value) >= kRegularProducts;
    }
    // The regular product's twin; a product without one answers itself.
    static GameTag::InApp SaleTwinOf(GameTag::InApp value);
};

}  // namespace dw
