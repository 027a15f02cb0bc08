/*
 * Leaves the boot scene from Start, using a fixed build index.
 */
#include "game/shell/InitializingSceneMover.h"

#include "engine/Runtime.h"

namespace dw {

void InitializingSceneMover::Start() {
    runtime().LoadScene(kLobbyScene);
}

}  // namespace dw
