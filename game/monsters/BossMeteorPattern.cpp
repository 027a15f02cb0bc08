/*
 * Drops a volley of pooled meteors, one per target cell, with a pause after each. RunPattern fills
 * the fields before it starts ActivePattern, since the routine takes targets, damage and colour
 * from them at each launch. Awake makes the pool.
 */
#include "game/monsters/BossMeteorPattern.h"

#include <cstddef>

#include "engine/GameObject.h"
#include "engine/Singleton.h"
#include "game/monsters/BossObstacle.h"
#include "game/world/ObjectPoolingManager.h"

namespace dw {

void BossMeteorPattern::Awake() {
    engine::singleton::ClaimFirst(instance, *this);
    Init();
}

void BossMeteorPattern::Init() {
    if (ObjectPoolingManager* pools = ObjectPoolingManager::instance.Get()) {
        pools->MakePool(kPoolKey, meteorPrefab, kPoolSize);
    }
}

void BossMeteorPattern::RunPattern(std::span<const Position> shootPositions, float delayTime4Each,
                                   float volleyDamage,
                                   StageBossSubAttackData::Color32 volleyColor) {
    targetPositions.assign(shootPositions.begin(), shootPositions.end());
    damage = volleyDamage;
    color = volleyColor;
    StartRoutine(kActiveRoutine, ActivePattern(delayTime4Each));
}

engine::Routine BossMeteorPattern::ActivePattern(float delayTime4Each) {
    // The size is read anew on each pass, so a routine about to use index 2 when a list of six
    // replaces its own goes on through index 5 of the new list.
    for (std::size_t i = 0; i < targetPositions.size(); ++i) {
        ObjectPoolingManager* pools = ObjectPoolingManager::instance.Get();
        engine::GameObject* copy = pools != nullptr ? pools->Spawn(kPoolKey, {0, 0}) : nullptr;
        BossObstacle* meteor = copy != nullptr ? copy->GetComponent<BossObstacle>() : nullptr;
        if (meteor == nullptr) {
            co_return;
        }
        const Position& target = targetPositions[i];
        const engine::Vec2 end = GetTilePos(target.xIdx, target.yIdx);
        // Start and end share x, so the meteor falls straight down onto its cell.
        const engine::Vec2 start{end.x, end.y + kFallHeight};
        meteor->Run(start, end, kSpeed, damage, color);
        co_await engine::WaitForSeconds(delayTime4Each);
    }
}

}  // namespace dw
