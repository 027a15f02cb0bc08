#pragma once

namespace engine {
class Runtime;
class ScriptDriver;
}  // namespace engine

namespace dw::scenes {

// The lobby's cash shop: the button in the third slot of the bottom bar
// opens a panel with the seven currency labels, the sale badge and its
// countdown, the three tab buttons over their scroll views (packs, jewels,
// money: one card per product with its goods, prices and buy button) and
// the purchase notice. Under it live the store purchase service (kept for
// the whole run), the 24 store products, the six diamond-priced items, the
// two free claims, the frame's and tabs' managers, the sale timer, the
// twenty pooled purchase effects and the ad facade for the free claims'
// videos. Call it after AddWallet and the sound player.
void AddLobbyCashShopPanel(engine::Runtime& runtime);

// The bindings the panel's buttons name; the builder installs them too.
void InstallCashShopBindings(engine::Runtime& runtime);

// The headless dump's "cashShop" section, null outside a scene with the
// panel: open, tab ("pack", "jewerly", "money"), saleTime, saleButton
// (shown), remainTime, labels (the seven currency labels' texts), claims
// (the free claims left: diamond1, jewerlyBox), pack, jewels and money (each
// tab's label texts by product, with the free claims' label size, the one-
// time packs' buyable and whether the sale labels show), notice (its text
// while shown, else null), soldOut (the starter and no-ads packs), noAds,
// iapInitialized and effects (the names of the purchase effects playing).
void AddCashShopSection(engine::ScriptDriver& driver);

}  // namespace dw::scenes
