#pragma once

#include "game/world/UnitObject.h"

namespace dw {

// The reward box of a staged map: it opens at its first hit, leaves the grid
// (the cell is saved as SoilEmpty) and gives one relic box. In the tutorial
// opening it is one of the steps.
class RewardBoxObject final : public UnitObject {
public:
    void Die() override;
    void Init() override {}
    void InitOnce() override;
    void DoCounterAttack(float, bool, bool, bool) override {}
};

}  // namespace dw
