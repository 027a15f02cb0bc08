#pragma once

namespace engine {
class Runtime;
}

namespace dw::scenes {

// The lobby's endless mode: InfinityManagerUI with its widgets and
// InfinityManager; the endless-mode button (hidden until stage 2 is
// unlocked) with its notice mark, the endless panel whose start button
// enters the endless game, the eight skill slots under their lock cover
// with the description bubble and the unlock hint, and the new-skill
// pop-up. The panel, the pop-up and the bubbles rest closed. Call it after
// the stage panel, whose manager the start button calls.
void AddLobbyInfinityPanel(engine::Runtime& runtime);

// The bindings the endless panel's controls name; the builder installs
// them too.
void InstallInfinityPanelBindings(engine::Runtime& runtime);

}  // namespace dw::scenes
