#pragma once

namespace engine {
class Runtime;
class ScriptDriver;
}  // namespace engine

namespace dw::scenes {

// The lobby's store entry, until the cash shop's tabs replace it: the button
// in the third slot of the bottom bar opens a panel with the seven currency
// labels, the sale badge and its countdown, one buy button per regular store
// product (starter and no-ads packs included; inside the sale window a press
// buys the sale twin) and per diamond-priced item, and the purchase notice.
// Under it live the store purchase service (kept for the whole run), the 24
// store products, the six diamond-priced items, the sale timer and the
// twenty pooled purchase effects. Call it after AddWallet and the sound
// player.
void AddLobbyCashShopPanel(engine::Runtime& runtime);

// The bindings the panel's buttons name; the builder installs them too.
void InstallCashShopBindings(engine::Runtime& runtime);

// The headless dump's "cashShop" section, null outside a scene with the
// panel: open, saleTime, saleButton (shown), remainTime, labels (the seven
// currency labels' texts), notice (its text while shown, else null),
// soldOut (the starter and no-ads packs), noAds and effects (the names of
// the purchase effects playing now).
void AddCashShopSection(engine::ScriptDriver& driver);

}  // namespace dw::scenes
