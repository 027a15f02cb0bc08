/*
 * Hands over to another scene from Start and keeps no state.
 */
#include "game/shell/GoToDemeScene.h"

#include "engine/Runtime.h"

namespace dw {

void GoToDemeScene::Start() {
    runtime().LoadScene(kDemoScene);
}

}  // namespace dw
