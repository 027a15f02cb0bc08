#pragma once

namespace engine {
class Runtime;
}

namespace dw::scenes {

// The game scenes' options: OptionUIManager with its panel (resting
// closed), OptionManager, the scene's music object, and the shell's option
// button made to open the panel. After the game scene's shell, whose sound
// player and option button it takes.
void AddOptionPanel(engine::Runtime& runtime);

// The options panel's button bindings, which the scene data names.
void InstallOptionBindings(engine::Runtime& runtime);

}  // namespace dw::scenes
