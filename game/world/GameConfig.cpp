#include "game/world/GameConfig.h"

#include "engine/Screen.h"

namespace dw {

// Turns vertical sync off so that the target rate sets the pace.
void GameConfig::Start() {
    engine::Screen::SetVSyncCount(0);
    engine::Screen::SetTargetFrameRate(kTargetFrameRate);
}

}  // namespace dw
