#pragma once

#include "engine/SceneRegistry.h"

namespace engine {
class Runtime;
}

namespace dw {

// Every scene of the game: 0 boot, 1 lobby, 2 staged game, 3 endless game,
// and "DemoScene" and "TestScene", loaded by name only.
engine::SceneRegistry BuildSceneRegistry();

// The scene builders, each standing in for an editor scene file.
// The app-long objects (fade canvas, event bus, display texts) and the move
// on to the lobby.
void BuildBootScene(engine::Runtime& runtime);
void BuildLobbyScene(engine::Runtime& runtime);
void BuildGameScene(engine::Runtime& runtime);
void BuildInfinityGameScene(engine::Runtime& runtime);
void BuildDemoScene(engine::Runtime& runtime);
void BuildTestScene(engine::Runtime& runtime);

}  // namespace dw
