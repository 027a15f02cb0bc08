/*
 * Composes the staged game scene by running each part's builder in the order their dependencies
 * require.
 */
#include "content/scenes/BagPanel.h"
#include "content/scenes/BossVolleyParts.h"
#include "content/scenes/DeathEffectParts.h"
#include "content/scenes/GameSceneHero.h"
#include "content/scenes/GameScenePets.h"
#include "content/scenes/GameSceneWorld.h"
#include "content/scenes/OptionPanel.h"
#include "content/scenes/ResultPanel.h"
#include "content/scenes/SceneParts.h"
#include "content/scenes/SceneTable.h"
#include "content/scenes/WalletParts.h"

namespace dw {

void BuildGameScene(engine::Runtime& rt) {
    scenes::AddGameSceneShell(rt);
    // Creates the pool manager, which AddDeathEffects looks for next.
    scenes::AddGameSceneWorld(rt);
    scenes::AddDeathEffects(rt);
    scenes::AddWallet(rt);
    scenes::AddGameSceneHero(rt);
    // Looks up the Player object by name, so the hero must already exist or the pet hangs under
    // nothing.
    scenes::AddPets(rt);
    scenes::AddAcquireEffects(rt);
    scenes::AddStagedMap(rt);
    scenes::AddBossVolleys(rt);
    scenes::AddAdFacade(rt);
    scenes::AddResultPanel(rt);
    scenes::AddOptionPanel(rt);
    scenes::AddBagPanel(rt);
}

}  // namespace dw
