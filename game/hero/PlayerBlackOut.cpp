/*
 * Reads the relic level once at creation; at level 0, or in the endless mode, the panel keeps the
 * scale the scene gave it.
 */
#include "game/hero/PlayerBlackOut.h"

#include "engine/Singleton.h"
#include "engine/Transform.h"
#include "game/progression/RelicStat.h"
#include "game/world/StageManager.h"

namespace dw {

void PlayerBlackOut::Awake() {
    engine::singleton::ClaimFirst(instance, *this);
    if (StageManager::isInfinityMode) {
        return;
    }
    lv = RelicStat::Get(GameTag::RelicType::LargeSight).currentLevel;
    if (lv != 0) {
        SetBlackOut();
    }
}

void PlayerBlackOut::SetBlackOut() {
    if (engine::GameObject* panel = blackOutPanel.Get()) {
        const float level = static_cast<float>(lv);
        // Level 2 gives 1.4 by 2, so the height grows faster than the width.
        panel->transform().SetLocalScale({1 + 0.2f * level, 1 + 0.5f * level, 0});
    }
}

}  // namespace dw
