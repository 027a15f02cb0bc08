#pragma once

#include "game/hero/PlayerHeath.h"
#include "game/world/InfinityResultUIManager.h"
#include "game/world/ResultUIManager.h"

namespace dw {

// The hero has fallen or a result panel stands: the run is over. The panels
// that pause the game (the options, the bag) stay shut then: a result
// button pressed under their pause would start a fade that never runs, its
// cover swallowing every tap for good.
inline bool RunIsOver() {
    const PlayerHeath* hero = PlayerHeath::instance.Get();
    const ResultUIManager* staged = ResultUIManager::instance.Get();
    const InfinityResultUIManager* endless = InfinityResultUIManager::instance.Get();
    return (hero != nullptr && hero->isDead) ||
           (staged != nullptr && staged->IsResultPanelOpened()) ||
           (endless != nullptr && endless->IsResultPanelOpened());
}

}  // namespace dw
