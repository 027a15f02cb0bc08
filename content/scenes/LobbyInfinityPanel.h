#pragma once

namespace engine {
class Runtime;
class Transform;
}  // namespace engine

namespace dw::scenes {

// The lobby's endless mode: InfinityManagerUI with its widgets and
// InfinityManager; the endless-mode button (hidden until stage 2 is
// unlocked) with its notice mark, the endless panel whose start button
// enters the endless game, the eight skill slots under their lock cover
// with the description bubble and the unlock hint, and the new-skill
// pop-up. The panel, the pop-up and the bubbles rest closed. Call it after
// the stage panel, whose manager the start button calls. The slots go in
// `slotPlace` (the stat shop's panel, whose opening refreshes them), or on
// a canvas of their own over the lobby when there is none.
void AddLobbyInfinityPanel(engine::Runtime& runtime, engine::Transform* slotPlace = nullptr);

// The bindings the endless panel's controls name; the builder installs
// them too.
void InstallInfinityPanelBindings(engine::Runtime& runtime);

}  // namespace dw::scenes
