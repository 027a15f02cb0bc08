#pragma once

namespace engine {
class Runtime;
class ScriptDriver;
}  // namespace engine

namespace dw::scenes {

// The lobby's settings: the lobby music, the link service, the settings
// button in the fourth slot of the bottom bar and the settings panel (music
// and effect switches, four outside links, restore purchases, credits).
// After the lobby's effect-sound player.
void AddLobbySettingPanel(engine::Runtime& runtime);

// The lobby's rating request panel, shown by its own rule at the first
// frame. After the display texts and the stage manager.
void AddLobbyRateUsPanel(engine::Runtime& runtime);

// The state dump's "settings" section (null outside the lobby): "open",
// "bgmOn" and "esmOn" (the switches as shown), "creditOn", "bgmPlayer" and
// "esmPlayer" (whether the two players' objects are active), "sprites" (the
// switch and credit looks) and "rateUs" (the rating request is shown).
void AddSettingSection(engine::ScriptDriver& driver);

// The bindings of the two panels' controls (once per runtime).
void InstallSettingBindings(engine::Runtime& runtime);

}  // namespace dw::scenes
