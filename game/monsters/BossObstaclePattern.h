#pragma once

#include <span>

#include "engine/Ref.h"
#include "game/monsters/StageBossSubAttackData.h"
#include "game/world/Matrix.h"
#include "game/world/Position.h"

namespace dw {

// The entry point of the boss volleys: hands each volley on, unchanged, to
// the registered fire-ball or meteor launcher.
class BossObstaclePattern : public Matrix {
public:
    // The first one created while none is alive.
    inline static engine::Ref<BossObstaclePattern> instance;

    void RunBallPattern(Position shootPosition, std::span<const Position> endPositions,
                        float delayTime4Each, float damage, StageBossSubAttackData::Color32 color);
    // shootPositions are the target cells.
    void RunMeteorPattern(std::span<const Position> shootPositions, float delayTime4Each,
                          float damage, StageBossSubAttackData::Color32 color);

    void Awake() override;
};

}  // namespace dw
