#pragma once

#include "engine/Runtime.h"
#include "game/hero/PlayerStat.h"
#include "game/progression/Inventory.h"
#include "game/progression/RelicStat.h"
#include "game/shell/TitleManager.h"
#include "game/world/InfinityStat.h"
#include "game/world/MapSelectionUIManager.h"
#include "game/world/StageManager.h"
#include "scenarios/GameBoot.h"

namespace dw::test {

// The statics of the game as a fresh start of the app finds them, for tests
// that boot the real game in a runtime of their own.
inline void ResetAppStatics() {
    PlayerStat::ResetForNewRun();
    RelicStat::ResetForNewRun();
    InfinityStat::ResetForNewRun();
    MapSelectionUIManager::mapNameList.clear();
    StageManager::isTutorialFirst = false;
    // Straight onto the lobby, past the title's tap.
    TitleManager::isFirstStart = false;
    StageManager::isInfinityMode = false;
    Inventory::totalMoney = {};
    Inventory::totalJewerly = {};
}

using scenario::RunUntilLobby;

}  // namespace dw::test
