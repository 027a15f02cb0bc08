#pragma once

#include "game/world/UnitObject.h"

namespace dw {

// Stands in for a grid occupant whose own behaviour is not in the game yet
// (monsters, boxes, the floor trap and the shooters): it holds its cells with its kind's tag,
// footprint and look, and every hit on it does nothing, so the hero neither breaks it nor moves
// into it. Each kind's template swaps this for the kind's own class when
// that class exists.
class InertUnitObject final : public UnitObject {
public:
    bool DoHit(float damage, bool isCritical, bool isSubHit, bool isInstantKill) override;
    void Die() override {}
    void Init() override {}
    void InitOnce() override {}
    void DoCounterAttack(float, bool, bool, bool) override {}
};

}  // namespace dw
