/*
 * Passes a volley to the launcher registered for its kind and keeps nothing of it. The launcher is
 * looked up at each call, so one that registers later is found by the next volley.
 */
#include "game/monsters/BossObstaclePattern.h"

#include "engine/Singleton.h"
#include "game/monsters/BossBallPattern.h"
#include "game/monsters/BossMeteorPattern.h"

namespace dw {

void BossObstaclePattern::Awake() {
    engine::singleton::ClaimFirst(instance, *this);
}

void BossObstaclePattern::RunBallPattern(Position shootPosition,
                                         std::span<const Position> endPositions,
                                         float delayTime4Each, float damage,
                                         StageBossSubAttackData::Color32 color) {
    // Without a registered launcher the volley is dropped without a log entry; the same holds for
    // meteors.
    if (BossBallPattern* launcher = BossBallPattern::instance.Get()) {
        launcher->RunPattern(shootPosition, endPositions, delayTime4Each, damage, color);
    }
}

void BossObstaclePattern::RunMeteorPattern(std::span<const Position> shootPositions,
                                           float delayTime4Each, float damage,
                                           StageBossSubAttackData::Color32 color) {
    // The spans are handed on as views, so the caller's cells must stay alive during the call.
    if (BossMeteorPattern* launcher = BossMeteorPattern::instance.Get()) {
        launcher->RunPattern(shootPositions, delayTime4Each, damage, color);
    }
}

}  // namespace dw
