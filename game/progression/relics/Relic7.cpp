#include "game/progression/relics/Relic7.h"

#include "game/progression/RelicShopManager.h"

namespace dw {

Relic7::Relic7() : Relic(7, Grade::Unique, -1, 1.0f) {}

bool Relic7::Upgrade() {
    RaiseLevel();
    if (!isHas) {
        // Only the first level shows the idle reward; later ones just count.
        isHas = true;
        if (RelicShopManager* shop = RelicShopManager::instance.Get()) {
            shop->ActivateTimeRewardTimer();
        }
    }
    SaveLevel();
    return true;
}

void Relic7::Init() {
    if (const std::optional<int> level = StoredLevel()) {
        currentLevel = *level;
        isHas = true;
    }
}

void Relic7::SetData() {
    SetTexts({});
}

}  // namespace dw
