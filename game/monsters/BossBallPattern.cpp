/*
 * Launches a volley of pooled balls, one per target cell, with a pause after each. RunPattern
 * stores the volley in the fields first and then starts ActivePattern, which reads them again at
 * every launch. Awake makes the pool that those launches draw from.
 */
#include "game/monsters/BossBallPattern.h"

#include <cstddef>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Singleton.h"
#include "game/monsters/BossObstacle.h"
#include "game/world/ObjectPoolingManager.h"

namespace dw {

void BossBallPattern::Awake() {
    engine::singleton::ClaimFirst(instance, *this);
    Init();
}

void BossBallPattern::Init() {
    if (ObjectPoolingManager* pools = ObjectPoolingManager::instance.Get()) {
        pools->MakePool(kPoolKey, ballPrefab, kPoolSize);
    }
}

void BossBallPattern::RunPattern(Position shootPosition, std::span<const Position> endPositions,
                                 float delayTime4Each, float volleyDamage,
                                 StageBossSubAttackData::Color32 volleyColor) {
    startPosition = shootPosition;
    targetPositions.assign(endPositions.begin(), endPositions.end());
    damage = volleyDamage;
    color = volleyColor;
    StartRoutine(kActiveRoutine, ActivePattern(delayTime4Each));
}

engine::Routine BossBallPattern::ActivePattern(float delayTime4Each) {
    // The length of this volley's own list; a newer, shorter list stops it
    // early.
    const std::size_t n = targetPositions.size();
    // If a five-ball volley is replaced by a list of three, the older routine stops at index 3; if
    // the new list has eight, it still stops at 5.
    for (std::size_t i = 0; i < n && i < targetPositions.size(); ++i) {
        ObjectPoolingManager* pools = ObjectPoolingManager::instance.Get();
        engine::GameObject* copy = pools != nullptr ? pools->Spawn(kPoolKey, {0, 0}) : nullptr;
        BossObstacle* ball = copy != nullptr ? copy->GetComponent<BossObstacle>() : nullptr;
        if (ball == nullptr) {
            // With no pool manager, copy or BossObstacle, the rest of the volley is dropped.
            co_return;
        }
        // This reference must not be used past the co_await: a new volley can reallocate the list
        // during the wait.
        const Position& target = targetPositions[i];
        const engine::Vec2 end = GetTilePos(target.xIdx, target.yIdx);
        engine::Vec2 start = GetTilePos(startPosition.xIdx, startPosition.yIdx);
        start.x += engine::Random::Range(-kStartSpread, kStartSpread);
        start.y += engine::Random::Range(-kStartSpread, kStartSpread);
        ball->Run(start, end, kSpeed, damage, color);
        co_await engine::WaitForSeconds(delayTime4Each);
    }
}

}  // namespace dw
