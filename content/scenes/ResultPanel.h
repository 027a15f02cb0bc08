#pragma once

namespace engine {
class Runtime;
class ScriptDriver;
}  // namespace engine

namespace dw::scenes {

// The staged game scene's result panel: ResultUIManager with its widgets
// (the panel rests closed) and ResultManager. After the wallet and the
// world managers' scene parts; the panel sits above the game's canvases and
// below the scene-change fade.
void AddResultPanel(engine::Runtime& runtime);

// The game scenes' ad facade with its pooled no-video notice, and the
// analytics manager the result's multiplier reports to. After the object
// pools.
void AddAdFacade(engine::Runtime& runtime);
// The same for a scene whose panels offer videos (the lobby's): makes the
// facade unless the scene has one, and the object pools first unless it has
// them, so every panel that needs the facade can call it.
void EnsureAdFacade(engine::Runtime& runtime);

// The result panel's button bindings, which the scene data names.
void InstallResultBindings(engine::Runtime& runtime);

// The headless dump's "result" section, null while no result panel is in
// the scene: open, plates (the plate text), multiple, paid, adButton (the
// multiplier button is interactable), groups (the shown kinds in panel
// order, each with its name, label text and position).
void AddResultSection(engine::ScriptDriver& driver);

}  // namespace dw::scenes
