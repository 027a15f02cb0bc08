/*
 * Plays purchase effects on a launched shop scene and checks their pools, their flight and the
 * purchases that start them. DoEffect takes a copy from the pool named after the effect's type,
 * and the copy goes back once its flight has ended, so the number of active copies tells what is
 * playing. The managers are reached through their instances, which makes Launch the first step of
 * each test.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.h"
#include "game/shop/BuyEffectManager.h"
#include "game/shop/DiamondPricedShop.h"
#include "game/shop/FlyingBuyEffect.h"
#include "game/world/ObjectPoolingManager.h"
#include "tests/shop/ShopRig.h"

namespace {

using dw::BuyEffectManager;
using dw::DiamondPricedShop;
using dw::ObjectPoolingManager;
using dw::testing::ShopRig;
using Type = BuyEffectManager::Type;

// Gives -1 when the effect has no pool at all, so a check for 0 proves both that the pool exists
// and that it is idle.
int Playing(Type type) {
    const auto* pool = ObjectPoolingManager::instance->FindPool(BuyEffectManager::NameOf(type));
    return pool ? pool->activeDic.size() : -1;
}

// Finds the item by its object's name. The name has to be one the launched scene contains, since
// the result is used directly.
DiamondPricedShop& Item(ShopRig& rig, const char* name) {
    return *rig.runtime.Find(name)->GetComponent<DiamondPricedShop>();
}

// Every effect has its pool of two; a third play while two run shows
// nothing, and each returns to its pool when its flight ends.
TEST(BuyEffects, PoolsOfTwoAndCopiesReturnWhenTheFlightEnds) {
    ShopRig rig;
    rig.Launch();
    for (int i = 0; i < BuyEffectManager::kTypes; ++i) {
        EXPECT_EQ(Playing(static_cast<Type>(i)), 0) << i;
    }
    auto& effects = *BuyEffectManager::instance;
    effects.DoEffect(Type::OpalBundle);
    // These two plays take both copies of the pool, and the third finds none free and leaves the
    // count at 2.
    effects.DoEffect(Type::OpalBundle);
    effects.DoEffect(Type::OpalBundle);
    EXPECT_EQ(Playing(Type::OpalBundle), 2);
    rig.runtime.RunSeconds(1.0);
    EXPECT_EQ(Playing(Type::OpalBundle), 0);
    // The rising pictures go back the same way.
    effects.DoEffect(Type::GoldKey);
    EXPECT_EQ(Playing(Type::GoldKey), 1);
    rig.runtime.RunSeconds(1.0);
    EXPECT_EQ(Playing(Type::GoldKey), 0);
}

// The flying icons land on their panel.
TEST(BuyEffects, IconsFlyToTheirCurrencyPanel) {
    ShopRig rig;
    rig.Launch();
    auto& effects = *BuyEffectManager::instance;
    effects.DoEffect(Type::OpalBundle);
    engine::GameObject* copy = nullptr;
    for (auto* o : rig.runtime.FindObjectsOfType<dw::FlyingBuyEffect>()) {
        copy = &o->gameObject();
    }
    ASSERT_NE(copy, nullptr);
    // The first child of the copy's first child is one of the flying icons. The copy's own
    // transform does not show where the icons are.
    engine::Transform& icon = copy->transform().GetChild(0).GetChild(0);
    // Stops shortly before the one second after which copies are found back in their pool, so the
    // icon is read at the end of its flight and not after its return.
    rig.runtime.RunSeconds(0.95);
    const engine::Vec3 target = effects.opalPanelTr->position();
    EXPECT_NEAR(icon.position().x, target.x, 0.05);
    EXPECT_NEAR(icon.position().y, target.y, 0.05);
}

// A diamond-priced item with exactly its price in diamonds is bought and
// leaves 0; one diamond short plays nothing and spends nothing.
TEST(BuyEffects, DiamondPricedItemsPayExactlyTheirPrice) {
    struct Case {
        const char* item;
        int diamonds;
        bool bought;
        // Laid out like the result of Totals, where entry 0 is compared below and entry 1 holds
        // the diamonds. An empty list means no gain.
        std::array<int, 7> gain;  // besides the diamonds spent
        int keys;
        int boxes;
    };
    const Case cases[] = {
        {"GoldKey1Shop", 20, true, {}, 1, 0},    {"GoldKey1Shop", 19, false, {}, 0, 0},
        {"Gold2Shop", 250, true, {26000}, 0, 0}, {"RelicBoxShop", 100, true, {}, 0, 1},
        {"GoldKey2Shop", 150, true, {}, 6, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.item) + " with " + std::to_string(c.diamonds));
        auto prefs = std::make_unique<engine::MemoryPreferenceStore>();
        // The balance must be in the store before the launch, which loads it. Each case has its
        // own store, so no purchase carries over to the next.
        prefs->Set("TotalDiamond", c.diamonds);
        ShopRig rig(std::move(prefs));
        rig.Launch();
        // Taken after the launch, because the totals are static and what matters is the change
        // made by this one purchase.
        const auto before = ShopRig::Totals();
        const int keys = dw::Inventory::totalGoldKey;
        const int boxes = dw::RelicStat::relicBoxCount;
        Item(rig, c.item).Buy();
        auto after = ShopRig::Totals();
        const int price = static_cast<int>(Item(rig, c.item).price());
        // For GoldKey1Shop, 20 diamonds at a price of 20 leave 0, while 19 are too few and all 19
        // stay.
        EXPECT_EQ(after[1], c.bought ? c.diamonds - price : c.diamonds);
        EXPECT_EQ(after[0] - before[0], c.gain[0]);
        EXPECT_EQ(dw::Inventory::totalGoldKey - keys, c.keys);
        EXPECT_EQ(dw::RelicStat::relicBoxCount - boxes, c.boxes);
        int playing = 0;
        for (int i = 0; i < BuyEffectManager::kTypes; ++i) {
            playing += Playing(static_cast<Type>(i));
        }
        // Summing over all types also shows that a purchase plays one effect and no second one of
        // another type.
        EXPECT_EQ(playing, c.bought ? 1 : 0);
    }
}

}  // namespace
