#pragma once

#include "engine/SceneRegistry.h"

namespace dw {

// Every scene of the game: 0 boot, 1 lobby, 2 staged game, 3 endless game,
// and "DemoScene", loaded by name only.
engine::SceneRegistry BuildSceneRegistry();

}  // namespace dw
