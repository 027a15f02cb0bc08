#include "content/scenes/SceneParts.h"
#include "content/scenes/SceneTable.h"
#include "content/scenes/WalletParts.h"

namespace dw {

void BuildInfinityGameScene(engine::Runtime& rt) {
    scenes::AddGameSceneShell(rt);
    scenes::AddWallet(rt);
    scenes::AddAcquireEffects(rt);
}

}  // namespace dw
