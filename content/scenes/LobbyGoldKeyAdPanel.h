#pragma once

namespace engine {
class Runtime;
class ScriptDriver;
}  // namespace engine

namespace dw {
class ShopTimer;
}  // namespace dw

namespace dw::scenes {

// The lobby's gold-key offer: GoldKeyAdManager with its panel (resting
// closed) and the button that opens it, at the screen's right edge across
// from the endless mode's button. After the wallet and the sound player.
// Makes the ad facade unless the scene has one (EnsureAdFacade), then the
// scene's shop timer (LobbyShopTimer) before the offer, so the timer's
// first-frame check runs before the offer first shows its count.
void AddLobbyGoldKeyAdPanel(engine::Runtime& runtime);

// The lobby's shop timer, made on the first call of a scene build ("ShopTimer"
// object); later calls return the same one, so every panel whose offer it
// times can set its scene data whatever the order of the builders.
ShopTimer& LobbyShopTimer(engine::Runtime& runtime);

// The offer's button bindings, which the scene data names.
void InstallGoldKeyAdBindings(engine::Runtime& runtime);

// The headless dump's "goldKeyAd" section (null outside the lobby): remain
// (videos left), the labels as shown (label, labelFontSize, keys, question,
// info), open, countdown (its routine running); and "shopTimer": each
// cooldown's remaining seconds, its next time as held (its saved text, "0"
// before its routine first ran) and whether its routine runs.
void AddGoldKeyAdSection(engine::ScriptDriver& driver);

}  // namespace dw::scenes
