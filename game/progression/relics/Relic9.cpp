/*
 * Uses the level itself as the effect value, with no tuning value involved.
 */
#include "game/progression/relics/Relic9.h"

namespace dw {

Relic9::Relic9() : Relic(9, Grade::Unique, 3, 1.01f) {}

bool Relic9::Upgrade() {
    if (AtCap()) {
        return false;
    }
    RaiseLevel();
    // Set after RaiseLevel, so going from level 1 to 2 gives 2.
    effectValue = static_cast<float>(currentLevel);
    SaveLevel();
    isHas = true;
    return true;
}

void Relic9::Init() {
    // With no stored level the relic stays as constructed.
    if (const std::optional<int> level = StoredLevel()) {
        currentLevel = *level;
        isHas = true;
        effectValue = static_cast<float>(*level);
    }
}

void Relic9::SetData() {
    SetTexts("<color=green>+{0}</color>");
}

}  // namespace dw
