#pragma once

#include <optional>

#include "game/monsters/StageBossSubAttackData.h"

namespace dw {

// The fire-ball and meteor volleys of the five boss arenas, one table per
// staged map with a boss. Each stage's StageBossSubAttack takes its table
// from here when it is created.
class BossVolleyTables {
public:
    BossVolleyTables() = delete;

    static constexpr int kFirstStage = 1;
    static constexpr int kLastStage = 5;

    // A fresh copy of the stage's table; nothing for the tutorial map
    // (stage 0, no boss) or a stage outside 1 to 5.
    static std::optional<StageBossSubAttackData> ForStage(int stage);
};

}  // namespace dw
