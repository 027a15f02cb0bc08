#include "content/scenes/GameSceneHero.h"
#include "content/scenes/GameSceneWorld.h"
#include "content/scenes/SceneParts.h"
#include "content/scenes/SceneTable.h"
#include "content/scenes/WalletParts.h"

namespace dw {

void BuildGameScene(engine::Runtime& rt) {
    scenes::AddGameSceneShell(rt);
    scenes::AddGameSceneWorld(rt);
    scenes::AddWallet(rt);
    scenes::AddGameSceneHero(rt);
    scenes::AddAcquireEffects(rt);
    scenes::AddStagedMap(rt);
}

}  // namespace dw
