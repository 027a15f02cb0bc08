/*
 * Holds two constant tables, one of products bought for real money and one of products paid with
 * diamonds, and hands out views of them. Store rows are found by using the product's enum value as
 * the index, and a sale twin by adding a fixed offset to that value, so row order, enum values and
 * the counts in the header have to change together. The free claims, Diamond1Shop and
 * JewerlyBoxShop, are in neither table.
 */
#include "game/shop/StoreCatalogue.h"

namespace dw {
namespace {

using InApp = GameTag::InApp;
using J = GameTag::Jewerly;
using K = GrantStep::Kind;
using T = BuyEffectManager::Type;

// Ruby only fills the jewel field, as in GrantStep's own defaults; the kind says that diamonds are
// granted.
constexpr GrantStep Diamond(int n) {
    return {K::Diamond, n, J::Ruby};
}
constexpr GrantStep Gold(int n) {
    return {K::Gold, n, J::Ruby};
}
constexpr GrantStep Jewel(int n, J kind) {
    return {K::Jewerly, n, kind};
}

constexpr std::array<GrantStep, 3> kGemPack1{Jewel(325, J::Ruby), Jewel(305, J::Emerald),
                                             Jewel(280, J::Sapphire)};
constexpr std::array<GrantStep, 3> kGemPack2{Jewel(280, J::Sapphire), Jewel(265, J::Amethyst),
                                             Jewel(250, J::Opal)};

// Rows stand in the order of the InApp values, because Of indexes by them: 0 and 1 are the
// one-time packs, 2 to 12 the other regular products, and 13 to 23 their sale twins in the same
// order. A twin repeats its regular row's steps and effect, with its own class name, code, label
// and a lower price. Steps not listed default to Gold with amount 0, so `stepCount` tells how many
// are real. The no-ads grant is marked by the `noAds` field, not by a step.
constexpr StoreCatalogue::StoreRow kStore[] = {
    {InApp::StarterPack,
     "StarterPackShop",
     "dunewarden_starter_pack",
     2.99f,
     {Diamond(220), Jewel(160, J::Ruby), Jewel(105, J::Emerald)},
     3,
     false,
     T::StarterPack,
     "Stater Pack"},
    {InApp::NoAdsPack,
     "NoAdsPackShop",
     "dunewarden_noads_pack",
     4.99f,
     {Diamond(200), Gold(5000), {}},
     2,
     true,
     T::NoAdsPack,
     "Noads Pack"},
    {InApp::GemPack1, "JewerlyPack1Shop", "dunewarden_gemPack1", 5.99f, kGemPack1, 3, false,
     T::JewerlyPack1, "Gem Pack1"},
    {InApp::GemPack2, "JewerlyPack2Shop", "dunewarden_gemPack2", 5.99f, kGemPack2, 3, false,
     T::JewerlyPack2, "Gem Pack2"},
    {InApp::RubyBag,
     "RubyBoxShop",
     "dunewarden_ruby_bag",
     2.99f,
     {Jewel(325, J::Ruby)},
     1,
     false,
     T::RubyBundle,
     "Ruby"},
    {InApp::EmeraldBag,
     "EmeraldBoxShop",
     "dunewarden_emerald_bag",
     2.99f,
     {Jewel(305, J::Emerald)},
     1,
     false,
     T::EmeraldBundle,
     "Emerald"},
    {InApp::SapphireBag,
     "SapphireBoxShop",
     "dunewarden_sapphire_bag",
     2.99f,
     {Jewel(280, J::Sapphire)},
     1,
     false,
     T::SapphireBundle,
     "Sapphire"},
    {InApp::AmethystBag,
     "AmethystBoxShop",
     "dunewarden_amethyst_bag",
     2.99f,
     {Jewel(265, J::Amethyst)},
     1,
     false,
     T::AmethystBundle,
     "Amethyst"},
    {InApp::OpalBag,
     "OpalBoxShop",
     "dunewarden_opal_bag",
     2.99f,
     {Jewel(250, J::Opal)},
     1,
     false,
     T::OpalBundle,
     "Opal"},
    {InApp::Diamond2,
     "Diamond2Shop",
     "dunewarden_diamond2",
     2.99f,
     {Diamond(350)},
     1,
     false,
     T::Diamond2,
     "Diamond2"},
    {InApp::Diamond3,
     "Diamond3Shop",
     "dunewarden_diamond3",
     3.99f,
     {Diamond(520)},
     1,
     false,
     T::Diamond3,
     "Diamond3"},
    {InApp::Diamond4,
     "Diamond4Shop",
     "dunewarden_diamond4",
     7.99f,
     {Diamond(1250)},
     1,
     false,
     T::Diamond4,
     "Diamond4"},
    {InApp::Diamond5,
     "Diamond5Shop",
     "dunewarden_diamond5",
     15.99f,
     {Diamond(3000)},
     1,
     false,
     T::Diamond5,
     "Diamond5"},
    {InApp::SaleGemPack1, "JewerlyPack1SaleShop", "dunewarden_SaleGemPack1", 4.99f, kGemPack1, 3,
     false, T::JewerlyPack1, "SaleGemPack1"},
    {InApp::SaleGemPack2, "JewerlyPack2SaleShop", "dunewarden_SaleGemPack2", 4.99f, kGemPack2, 3,
     false, T::JewerlyPack2, "SaleGemPack2"},
    {InApp::SaleRubyBag,
     "RubyBoxSaleShop",
     "dunewarden_saleRuby_bag",
     1.99f,
     {Jewel(325, J::Ruby)},
     1,
     false,
     T::RubyBundle,
     "SaleRuby"},
    {InApp::SaleEmeraldBag,
     "EmeraldBoxSaleShop",
     "dunewarden_saleEmerald_bag",
     1.99f,
     {Jewel(305, J::Emerald)},
     1,
     false,
     T::EmeraldBundle,
     "SaleEmerald"},
    {InApp::SaleSapphireBag,
     "SapphireBoxSaleShop",
     "dunewarden_saleSapphire_bag",
     1.99f,
     {Jewel(280, J::Sapphire)},
     1,
     false,
     T::SapphireBundle,
     "SaleSapphire"},
    {InApp::SaleAmethystBag,
     "AmethystBoxSaleShop",
     "dunewarden_saleAmethyst_bag",
     1.99f,
     {Jewel(265, J::Amethyst)},
     1,
     false,
     T::AmethystBundle,
     "SaleAmethyst"},
    {InApp::SaleOpalBag,
     "OpalBoxSaleShop",
     "dunewarden_saleOpal_bag",
     1.99f,
     {Jewel(250, J::Opal)},
     1,
     false,
     T::OpalBundle,
     "SaleOpal"},
    {InApp::SaleDiamond2,
     "Diamond2SaleShop",
     "dunewarden_SaleDiamond2",
     1.99f,
     {Diamond(350)},
     1,
     false,
     T::Diamond2,
     "SaleDiamond2"},
    {InApp::SaleDiamond3,
     "Diamond3SaleShop",
     "dunewarden_SaleDiamond3",
     2.99f,
     {Diamond(520)},
     1,
     false,
     T::Diamond3,
     "SaleDiamond3"},
    {InApp::SaleDiamond4,
     "Diamond4SaleShop",
     "dunewarden_SaleDiamond4",
     5.99f,
     {Diamond(1250)},
     1,
     false,
     T::Diamond4,
     "SaleDiamond4"},
    {InApp::SaleDiamond5,
     "Diamond5SaleShop",
     "dunewarden_SaleDiamond5",
     12.99f,
     {Diamond(3000)},
     1,
     false,
     T::Diamond5,
     "SaleDiamond5"},
};
// This catches a missing or extra row, but not two rows that have changed places.
static_assert(std::size(kStore) == StoreCatalogue::kStoreProducts);

using S = StoreCatalogue::Sound;
// Here `price` is a number of diamonds and `reward` the amount of the granted kind. Larger bundles
// give more for each diamond: 50 buys 5000 gold (100 each), 250 buys 26000 (104) and 500 buys
// 55000 (110); six gold keys cost 100 instead of 6 x 20 = 120.
constexpr StoreCatalogue::DiamondRow kDiamond[] = {
    {"Gold1Shop", "money", 50, 5000, K::Gold, T::Gold, S::SwayFlying},
    {"Gold2Shop", "money", 250, 26000, K::Gold, T::GoldBundle, S::SwayFlying},
    {"Gold3Shop", "money", 500, 55000, K::Gold, T::GoldBox, S::SwayFlying},
    {"GoldKey1Shop", "pack", 20, 1, K::GoldKey, T::GoldKey, S::UpgradeSuccess},
    {"GoldKey2Shop", "pack", 100, 6, K::GoldKey, T::GoldKeyBundle, S::UpgradeSuccess},
    {"RelicBoxShop", "pack", 100, 1, K::RelicBox, T::RelicBox, S::UpgradeSuccess},
};

}  // namespace

// The span views a table with static storage, so it stays valid for the whole run and callers need
// not copy the rows.
std::span<const StoreCatalogue::StoreRow> StoreCatalogue::StoreRows() {
    return kStore;
}

// The value must lie within 0 to 23, as it is used directly as the index. The reference stays
// valid for the whole run.
const StoreCatalogue::StoreRow& StoreCatalogue::Of(GameTag::InApp value) {
    return kStore[static_cast<std::size_t>(value)];
}

std::span<const StoreCatalogue::DiamondRow> StoreCatalogue::DiamondRows() {
    return kDiamond;
}

GameTag::InApp StoreCatalogue::SaleTwinOf(GameTag::InApp value) {
    const int v = static_cast<int>(value);
    // One-time packs have no twin, and a value that is already a twin comes back unchanged, so
    // calling this twice gives the same answer as calling it once.
    if (v < 2 || v >= kRegularProducts) {
        return value;
    }
    // For example, GemPack1 in row 2 gives 2 + 11 = 13, SaleGemPack1, and Diamond5 in row 12 gives
    // 23, the last row.
    return static_cast<GameTag::InApp>(v + kSaleTwinOffset);
}

}  // namespace dw
