#pragma once

#include "engine/Runtime.h"
#include "game/hero/PlayerStat.h"
#include "game/progression/Inventory.h"
#include "game/progression/RelicStat.h"
#include "game/world/InfinityStat.h"
#include "game/world/MapSelectionUIManager.h"
#include "game/world/StageManager.h"

namespace dw::test {

// The statics of the game as a fresh start of the app finds them, for tests
// that boot the real game in a runtime of their own.
inline void ResetAppStatics() {
    PlayerStat::ResetForNewRun();
    RelicStat::ResetForNewRun();
    InfinityStat::ResetForNewRun();
    MapSelectionUIManager::mapNameList.clear();
    StageManager::isTutorialFirst = false;
    StageManager::isInfinityMode = false;
    Inventory::totalMoney = {};
    Inventory::totalJewerly = {};
}

// Runs frames from the boot scene until the lobby is active, for at most
// ten seconds of the engine's clock; true once it is.
inline bool RunUntilLobby(engine::Runtime& runtime) {
    for (int i = 0; i < 60 * 10; ++i) {
        if (runtime.activeScene().buildIndex == 1) {
            return true;
        }
        runtime.RunFrames(1);
    }
    return runtime.activeScene().buildIndex == 1;
}

}  // namespace dw::test
