/*
 * Ties scene indices and names to the functions that build them; the builders are only registered
 * here, not run.
 */
#include "content/scenes/SceneTable.h"

namespace dw {

engine::SceneRegistry BuildSceneRegistry() {
    engine::SceneRegistry scenes;
    scenes.Add(0, "Boot", BuildBootScene);
    scenes.Add(1, "Lobby", BuildLobbyScene);
    scenes.Add(2, "Game", BuildGameScene);
    scenes.Add(3, "InfinityGame", BuildInfinityGameScene);
    scenes.Add(-1, "DemoScene", BuildDemoScene);
    scenes.Add(-1, "TestScene", BuildTestScene);
    return scenes;
}

}  // namespace dw
