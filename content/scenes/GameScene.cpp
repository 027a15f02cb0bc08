#include "content/scenes/SceneParts.h"
#include "content/scenes/SceneTable.h"

namespace dw {

void BuildGameScene(engine::Runtime& rt) {
    scenes::AddGameSceneShell(rt);
}

}  // namespace dw
