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

// The fire-ball launcher: throws one ball from near the start cell onto
// each target cell of the current volley, one after the other. It holds
// only the current volley: a new one replaces it, and a launch routine of
// an older volley still running reads the new fields at its next launch.
class BossBallPattern : public Matrix {
public:
    inline static engine::Ref<BossBallPattern> instance;

    static constexpr const char* kPoolKey = "Ball";
    static constexpr int kPoolSize = 10;
    static constexpr const char* kActiveRoutine = "ActivePattern";
    // Flight time of a ball, in seconds.
    static constexpr float kSpeed = 0.5f;
    // How far off the start cell's centre a ball may start, per axis.
    static constexpr float kStartSpread = 1.0f;

    // The projectile (scene data).
    engine::Template ballPrefab;
    // The current volley.
    Position startPosition{0, 0};
    std::vector<Position> targetPositions;
    float damage = 0;
    StageBossSubAttackData::Color32 color;

    // Stores the volley and launches its first ball at once.
    void RunPattern(Position shootPosition, std::span<const Position> endPositions,
                    float delayTime4Each, float damage, StageBossSubAttackData::Color32 color);
    // Makes the pool.
    void Init();

    void Awake() override;

private:
    engine::Routine ActivePattern(float delayTime4Each);
};

}  // namespace dw
