#pragma once

namespace engine {
class Runtime;
class ScriptDriver;
class Text;
class Transform;
}  // namespace engine

namespace dw::scenes {

// The lobby's stat shop: the hero's stats and sprite sets, the lobby's hero
// figure and attack pet on the desert, the shop's button in the first slot
// of the bottom bar, and the shop panel with its six upgrade rows. The gold
// total the payments count down is `goldTotal` (the top bar's). After the
// wallet and the tuning values. Returns the place in the panel where the
// endless mode's skill slots go.
engine::Transform& AddLobbyStatShopPanel(engine::Runtime& runtime, engine::Text& goldTotal);

// The state dump's "statShop" section (null outside the lobby): open, and
// per row (strength, health, power, attack pet, red potion, invincibility)
// its name, level, stat and price labels as shown ("jewels": [sprite,
// count] of each shown slot, "gold"), "max" (the Max label shows),
// "buyable" (the button is not greyed) and "covered" (null for rows
// without a cover); the shop's five jewel labels; the lobby hero's eight
// part sprites and the lobby pet ("shown", its five sprites).
void AddStatShopSection(engine::ScriptDriver& driver);

// The bindings of the shop's controls (once per runtime).
void InstallStatShopBindings(engine::Runtime& runtime);

}  // namespace dw::scenes
