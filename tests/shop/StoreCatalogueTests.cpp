/*
 * Checks the shop catalogue against expected tables spelled out here, so that a changed price,
 * amount, effect or order fails a test. One table covers the 24 store products, another the six
 * items priced in diamonds, and a list of names covers the buy effects. Tables and catalogue are
 * matched by position, which makes the row order part of what is checked. A separate test walks
 * the regular products and compares each one that is not a one-time pack with its sale twin.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/shop/StoreCatalogue.h"

namespace {

using dw::BuyEffectManager;
using dw::GameTag;
using dw::GrantStep;
using dw::StoreCatalogue;
using T = BuyEffectManager::Type;
using K = GrantStep::Kind;
using J = GameTag::Jewerly;

// Decides what the two catalogue predicates must answer: OneTime expects only IsOneTimePack to be
// true, SaleTwin only IsSaleTwin, and Regular neither.
enum class Family { OneTime, Regular, SaleTwin };

// One expected catalogue row. `index` is both the position in StoreRows and the numeric value of
// the product's enum, so a new product has to keep the two in step.
struct Expected {
    int index;
    const char* code;
    float price;
    // The goods as (kind, amount, jewel) in grant order.
    std::vector<GrantStep> goods;
    bool noAds;
    T effect;
    const char* label;
    Family family;
};

// Diamonds and gold have no jewel; Ruby merely fills the field, and the comparison skips it for
// these kinds.
GrantStep D(int n) {
    return {K::Diamond, n, J::Ruby};
}
GrantStep G(int n) {
    return {K::Gold, n, J::Ruby};
}
// Here the jewel counts: the table test compares it for steps of this kind.
GrantStep Jw(int n, J j) {
    return {K::Jewerly, n, j};
}

// Each pack's goods are shared by its regular row and its sale row, 2 and 13 for the first, 3 and
// 14 for the second. Both vectors must stay above kTable, which copies them while it is
// initialised: within one source file that happens in order of definition.
const std::vector<GrantStep> kPack1 = {Jw(325, J::Ruby), Jw(305, J::Emerald), Jw(280, J::Sapphire)};
const std::vector<GrantStep> kPack2 = {Jw(280, J::Sapphire), Jw(265, J::Amethyst),
                                       Jw(250, J::Opal)};

// Rows 0 and 1 are the one-time packs, 2 to 12 the eleven regular products and 13 to 23 their sale
// twins in the same order. A twin's row is therefore its regular row plus 11: the ruby bag is 4
// and its twin 15, with the same 325 rubies and the same effect at 1.99 instead of 2.99.
const std::vector<Expected> kTable = {
    {0,
     "dunewarden_starter_pack",
     2.99f,
     {D(220), Jw(160, J::Ruby), Jw(105, J::Emerald)},
     false,
     T::StarterPack,
     "Stater Pack",
     Family::OneTime},
    {1,
     "dunewarden_noads_pack",
     4.99f,
     {D(200), G(5000)},
     true,
     T::NoAdsPack,
     "Noads Pack",
     Family::OneTime},
    {2, "dunewarden_gemPack1", 5.99f, kPack1, false, T::JewerlyPack1, "Gem Pack1", Family::Regular},
    {3, "dunewarden_gemPack2", 5.99f, kPack2, false, T::JewerlyPack2, "Gem Pack2", Family::Regular},
    {4,
     "dunewarden_ruby_bag",
     2.99f,
     {Jw(325, J::Ruby)},
     false,
     T::RubyBundle,
     "Ruby",
     Family::Regular},
    {5,
     "dunewarden_emerald_bag",
     2.99f,
     {Jw(305, J::Emerald)},
     false,
     T::EmeraldBundle,
     "Emerald",
     Family::Regular},
    {6,
     "dunewarden_sapphire_bag",
     2.99f,
     {Jw(280, J::Sapphire)},
     false,
     T::SapphireBundle,
     "Sapphire",
     Family::Regular},
    {7,
     "dunewarden_amethyst_bag",
     2.99f,
     {Jw(265, J::Amethyst)},
     false,
     T::AmethystBundle,
     "Amethyst",
     Family::Regular},
    {8,
     "dunewarden_opal_bag",
     2.99f,
     {Jw(250, J::Opal)},
     false,
     T::OpalBundle,
     "Opal",
     Family::Regular},
    {9, "dunewarden_diamond2", 2.99f, {D(350)}, false, T::Diamond2, "Diamond2", Family::Regular},
    {10, "dunewarden_diamond3", 3.99f, {D(520)}, false, T::Diamond3, "Diamond3", Family::Regular},
    {11, "dunewarden_diamond4", 7.99f, {D(1250)}, false, T::Diamond4, "Diamond4", Family::Regular},
    {12, "dunewarden_diamond5", 15.99f, {D(3000)}, false, T::Diamond5, "Diamond5", Family::Regular},
    {13, "dunewarden_SaleGemPack1", 4.99f, kPack1, false, T::JewerlyPack1, "SaleGemPack1",
     Family::SaleTwin},
    {14, "dunewarden_SaleGemPack2", 4.99f, kPack2, false, T::JewerlyPack2, "SaleGemPack2",
     Family::SaleTwin},
    {15,
     "dunewarden_saleRuby_bag",
     1.99f,
     {Jw(325, J::Ruby)},
     false,
     T::RubyBundle,
     "SaleRuby",
     Family::SaleTwin},
    {16,
     "dunewarden_saleEmerald_bag",
     1.99f,
     {Jw(305, J::Emerald)},
     false,
     T::EmeraldBundle,
     "SaleEmerald",
     Family::SaleTwin},
    {17,
     "dunewarden_saleSapphire_bag",
     1.99f,
     {Jw(280, J::Sapphire)},
     false,
     T::SapphireBundle,
     "SaleSapphire",
     Family::SaleTwin},
    {18,
     "dunewarden_saleAmethyst_bag",
     1.99f,
     {Jw(265, J::Amethyst)},
     false,
     T::AmethystBundle,
     "SaleAmethyst",
     Family::SaleTwin},
    {19,
     "dunewarden_saleOpal_bag",
     1.99f,
     {Jw(250, J::Opal)},
     false,
     T::OpalBundle,
     "SaleOpal",
     Family::SaleTwin},
    {20,
     "dunewarden_SaleDiamond2",
     1.99f,
     {D(350)},
     false,
     T::Diamond2,
     "SaleDiamond2",
     Family::SaleTwin},
    {21,
     "dunewarden_SaleDiamond3",
     2.99f,
     {D(520)},
     false,
     T::Diamond3,
     "SaleDiamond3",
     Family::SaleTwin},
    {22,
     "dunewarden_SaleDiamond4",
     5.99f,
     {D(1250)},
     false,
     T::Diamond4,
     "SaleDiamond4",
     Family::SaleTwin},
    {23,
     "dunewarden_SaleDiamond5",
     12.99f,
     {D(3000)},
     false,
     T::Diamond5,
     "SaleDiamond5",
     Family::SaleTwin},
};

TEST(StoreCatalogue, EveryStoreProductHasItsCodePriceGoodsEffectAndLabel) {
    const auto rows = StoreCatalogue::StoreRows();
    // Must be an ASSERT: the rows are indexed below by the table's own numbers, and a shorter
    // catalogue would be read past its end.
    ASSERT_EQ(rows.size(), kTable.size());
    for (const Expected& e : kTable) {
        const auto& row = rows[static_cast<std::size_t>(e.index)];
        SCOPED_TRACE(e.code);
        // Ties position to enum value, so two swapped rows fail here even if each is complete in
        // itself.
        EXPECT_EQ(static_cast<int>(row.value), e.index);
        EXPECT_EQ(row.code, e.code);
        EXPECT_FLOAT_EQ(row.price, e.price);
        // Stops the test on a different number of steps, before the loop reads steps by the
        // expected count. The order matters too: the starter pack must give 220 diamonds, then 160
        // rubies, then 105 emeralds.
        ASSERT_EQ(row.stepCount, static_cast<int>(e.goods.size()));
        for (std::size_t i = 0; i < e.goods.size(); ++i) {
            EXPECT_EQ(row.steps[i].kind, e.goods[i].kind) << i;
            EXPECT_EQ(row.steps[i].amount, e.goods[i].amount) << i;
            if (e.goods[i].kind == K::Jewerly) {
                EXPECT_EQ(row.steps[i].jewel, e.goods[i].jewel) << i;
            }
        }
        EXPECT_EQ(row.noAds, e.noAds);
        EXPECT_EQ(row.effect, e.effect);
        EXPECT_EQ(row.label, e.label);
        // Both predicates are checked for every row, so a regular product wrongly taken for a pack
        // or a twin is caught as well.
        EXPECT_EQ(StoreCatalogue::IsOneTimePack(row.value), e.family == Family::OneTime);
        EXPECT_EQ(StoreCatalogue::IsSaleTwin(row.value), e.family == Family::SaleTwin);
    }
}

TEST(StoreCatalogue, EachRegularProductsTwinSellsTheSameGoods) {
    std::set<int> twins;
    // The range begins with the one-time packs, which is why the loop has to sort them out first.
    for (int v = 0; v < StoreCatalogue::kRegularProducts; ++v) {
        const auto value = static_cast<GameTag::InApp>(v);
        const auto twin = StoreCatalogue::SaleTwinOf(value);
        if (StoreCatalogue::IsOneTimePack(value)) {
            // A one-time pack has no sale version; the lookup hands back the product itself.
            EXPECT_EQ(twin, value);
            continue;
        }
        ASSERT_TRUE(StoreCatalogue::IsSaleTwin(twin)) << v;
        // A set drops duplicates: if two products shared a twin, it would end with ten entries
        // instead of eleven.
        twins.insert(static_cast<int>(twin));
        const auto& a = StoreCatalogue::Of(value);
        const auto& b = StoreCatalogue::Of(twin);
        EXPECT_EQ(a.effect, b.effect) << v;
        // Equal counts are needed before the loop, which reads both rows up to the first one's
        // count.
        ASSERT_EQ(a.stepCount, b.stepCount) << v;
        for (int i = 0; i < a.stepCount; ++i) {
            EXPECT_EQ(a.steps[i].amount, b.steps[i].amount);
            EXPECT_EQ(a.steps[i].kind, b.steps[i].kind);
        }
        // Strictly less, so an equal price fails. The fifth diamond bundle, for example, goes from
        // 15.99 to 12.99.
        EXPECT_LT(b.price, a.price) << v;
    }
    // Every twin belongs to exactly one regular product.
    EXPECT_EQ(twins.size(), 11u);
}

TEST(StoreCatalogue, DiamondPricedItemsCostAndGrant) {
    struct Row {
        const char* name;
        float price;
        int reward;
        K grant;
        T effect;
        StoreCatalogue::Sound sound;
    };
    using S = StoreCatalogue::Sound;
    // Prices are in diamonds and rewards in units of the granted kind. Larger gold offers give
    // more per diamond: 5000 for 50 is 100 each, 26000 for 250 is 104 and 55000 for 500 is 110.
    // The gold offers expect one sound, the keys and the relic box the other.
    const Row expected[] = {
        {"Gold1Shop", 50, 5000, K::Gold, T::Gold, S::SwayFlying},
        {"Gold2Shop", 250, 26000, K::Gold, T::GoldBundle, S::SwayFlying},
        {"Gold3Shop", 500, 55000, K::Gold, T::GoldBox, S::SwayFlying},
        {"GoldKey1Shop", 20, 1, K::GoldKey, T::GoldKey, S::UpgradeSuccess},
        {"GoldKey2Shop", 100, 6, K::GoldKey, T::GoldKeyBundle, S::UpgradeSuccess},
        {"RelicBoxShop", 100, 1, K::RelicBox, T::RelicBox, S::UpgradeSuccess},
    };
    const auto rows = StoreCatalogue::DiamondRows();
    // The loop runs over the catalogue's rows and indexes `expected` with the same number, so the
    // sizes have to agree first.
    ASSERT_EQ(rows.size(), std::size(expected));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(rows[i].className, expected[i].name);
        EXPECT_FLOAT_EQ(rows[i].price, expected[i].price);
        EXPECT_EQ(rows[i].reward, expected[i].reward);
        EXPECT_EQ(rows[i].grant, expected[i].grant);
        EXPECT_EQ(rows[i].effect, expected[i].effect);
        EXPECT_EQ(rows[i].sound, expected[i].sound);
    }
}

TEST(StoreCatalogue, EffectNamesAreThePoolKeys) {
    // Listed in the order of the enum, one name per value, because the loop uses the same number
    // for both. A new effect needs its name at the matching place, or the names after it shift.
    const char* names[] = {"StarterPack",   "NoAdsPack",      "RelicBox",       "GoldKey",
                           "GoldKeyBundle", "JewerlyPack1",   "JewerlyPack2",   "RubyBundle",
                           "EmeraldBundle", "SapphireBundle", "AmethystBundle", "OpalBundle",
                           "Diamond1",      "Diamond2",       "Diamond3",       "Diamond4",
                           "Diamond5",      "Gold",           "GoldBundle",     "GoldBox"};
    for (int i = 0; i < BuyEffectManager::kTypes; ++i) {
        EXPECT_EQ(BuyEffectManager::NameOf(static_cast<T>(i)), names[i]);
    }
}

}  // namespace
