#pragma once

namespace engine {
class Runtime;
class ScriptDriver;
}  // namespace engine

namespace dw {

// What the editor's project settings would hold: layer names, the binding
// table of scene-called methods, and the engine systems the game uses.
void InstallGame(engine::Runtime& runtime, bool headless);

// The game's headless commands and state-dump sections.
void InstallDriverCommands(engine::Runtime& runtime, engine::ScriptDriver& driver);

}  // namespace dw
