#pragma once

namespace engine {
class Camera;
class Runtime;
}  // namespace engine

namespace dw {
class LobyTutorialManager;
}  // namespace dw

namespace dw::scenes {

// The lobby tutorial's manager, made before the lobby's other managers: it
// decides whether a tutorial runs, which the stage manager reads when it is
// made.
LobyTutorialManager& AddLobbyTutorialManager(engine::Runtime& runtime);

// The title over the lobby (its art, the tap-to-start button, the pan) and
// the lobby tutorial's steps, made once every other part of the lobby
// exists: they point at the pyramid, the stage panel and both shops.
void AddLobbyTitleAndTutorial(engine::Runtime& runtime, engine::Camera& camera,
                              LobyTutorialManager& manager);

}  // namespace dw::scenes
