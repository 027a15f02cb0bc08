#pragma once

namespace engine {
class Runtime;
}  // namespace engine

namespace dw::scenes {

// The in-game tutorial of the staged game scene: its ten steps, the overlay
// and the triggers on the bag's buttons. Made after the bag and the option
// panel; it removes itself when no tutorial runs.
void AddGameTutorial(engine::Runtime& runtime);

}  // namespace dw::scenes
