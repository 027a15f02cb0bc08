#pragma once

#include <span>
#include <vector>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Template.h"
#include "game/monsters/StageBossSubAttackData.h"
#include "game/world/Matrix.h"
#include "game/world/Position.h"

namespace dw {

// The meteor launcher: drops one meteor from high above onto each target
// cell of the current volley, one after the other. Like the fire-ball
// launcher it holds only the current volley, and an older launch routine
// runs on over the newer list.
class BossMeteorPattern : public Matrix {
public:
    inline static engine::Ref<BossMeteorPattern> instance;

    static constexpr const char* kPoolKey = "Meteor";
    static constexpr int kPoolSize = 20;
    static constexpr const char* kActiveRoutine = "ActivePattern";
    // Fall time of a meteor in seconds, and the height it falls from.
    static constexpr float kSpeed = 2.0f;
    static constexpr float kFallHeight = 90.0f;

    engine::Template meteorPrefab;
    std::vector<Position> targetPositions;
    float damage = 0;
    StageBossSubAttackData::Color32 color;

    void RunPattern(std::span<const Position> shootPositions, float delayTime4Each, float damage,
                    StageBossSubAttackData::Color32 color);
    void Init();

    void Awake() override;

private:
    engine::Routine ActivePattern(float delayTime4Each);
};

}  // namespace dw
