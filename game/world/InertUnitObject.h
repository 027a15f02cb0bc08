#pragma once

#include "game/world/UnitObject.h"

namespace dw {

// A grid occupant with no behaviour of its own: it holds its cells with its
// kind's tag, footprint and look, and every hit on it does nothing, so the
// hero neither breaks it nor moves into it. The template builders fall back
// to it (with a logged error) for a kind they have no behaviour for, and the
// tests use it as a plain blocker.
class InertUnitObject final : public UnitObject {
public:
    bool DoHit(float damage, bool isCritical, bool isSubHit, bool isInstantKill) override;
    void Die() override {}
    void Init() override {}
    void InitOnce() override {}
    void DoCounterAttack(float, bool, bool, bool) override {}
};

}  // namespace dw
