#pragma once

#include <optional>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "game/world/Matrix.h"
#include "game/world/Position.h"

namespace dw {

// Runs a boss arena's volleys while the fight is on: the object carrying
// the stage's StageBossSubAttack is active exactly while the boss's object
// is active (the hero is near enough for the activity window to wake it)
// and the boss still stands. Once the boss has died its volleys stop for
// good.
class BossVolleyGate : public Matrix {
public:
    // The object carrying the volley timer (scene data).
    engine::Ref<engine::GameObject> volleys;
    // Cell codes of the kinds that count as the arena's boss.
    std::vector<int> bossCodes;

    // The boss's anchor cell once found.
    const std::optional<Position>& bossCell() const { return bossCell_; }

    void FixedUpdate() override;

private:
    bool BossIsAwake();

    std::optional<Position> bossCell_;
    bool searched_ = false;
};

}  // namespace dw
