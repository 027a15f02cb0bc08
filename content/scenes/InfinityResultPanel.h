#pragma once

namespace engine {
class Runtime;
class ScriptDriver;
}  // namespace engine

namespace dw::scenes {

// The endless game scene's result panel: InfinityResultUIManager with its
// widgets (the panel rests closed) and InfinityResultManager. The panel sits
// above the game's canvases and below the scene-change fade; its lobby
// button asks the scene's ad facade for the end-of-run interstitial.
void AddInfinityResultPanel(engine::Runtime& runtime);

// The lobby button's press and release bindings; the builder installs them
// too.
void InstallInfinityResultBindings(engine::Runtime& runtime);

// The headless dump's "infinity" section, null while neither the metre
// counter nor the lobby's endless panel is in the scene: current and best
// (the counter's metres, null without a counter); lobby (null outside the
// lobby): button, notice, lock and panel (shown or not), best (the panel's
// text), slots (how many skills were announced); result (null without an
// endless result panel): open, current and best (the panel's texts).
void AddInfinitySection(engine::ScriptDriver& driver);

}  // namespace dw::scenes
