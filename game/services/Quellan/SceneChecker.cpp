/*
 * Keeps currentLevel at the latest loaded scene's build index, through a listener registered in
 * Start.
 */
#include "game/services/Quellan/SceneChecker.h"

#include "engine/Runtime.h"

namespace dw::Quellan {

void SceneChecker::Start() {
    runtime().AddSceneLoadedListener(
        weak_from_this(), [this](const engine::Scene& scene) { currentLevel = scene.buildIndex; });
}

}  // namespace dw::Quellan
