#pragma once

namespace engine {
class Runtime;
class ScriptDriver;
}  // namespace engine

namespace dw::scenes {

// The lobby's relic shop: RelicShopUIManager with its widgets and
// RelicShopManager. The relic button sits in the second slot of the bottom
// bar with the notice mark; the shop panel (closed at rest) holds the nine
// relics in three rows of three with their level labels, the box count, the
// open-box and close buttons and the info panel. Over it lies the box
// opening (box, flash and result). The heal pet floats over the desert and
// the idle reward's button ("TimeRewardButton") waits at the left edge,
// each shown once its relic is owned. Call it after AddWallet (the relic
// table) and after the sound player.
void AddLobbyRelicShopPanel(engine::Runtime& runtime);

// The bindings the shop's controls name; the builder installs them too.
void InstallRelicShopBindings(engine::Runtime& runtime);

// The headless dump's "relicShop" section, null outside a scene with a relic
// shop: boxes (the box count), gotchaCount, levels (the nine levels), open
// (the panel shown), notice, healPet, timeReward (shown or not), labels (the
// nine level labels, null while hidden), boxCountText, result (the result
// name while the result shows, else null) and info (name and text while the
// info panel shows, else null).
void AddRelicShopSection(engine::ScriptDriver& driver);

}  // namespace dw::scenes
