#pragma once

#include "game/world/UnitObject.h"

namespace dw {

// A column of a staged map (1 by 2): it cannot be hurt, dug or broken, and a
// hit on it shows nothing.
class ColumnObject : public UnitObject {
public:
    bool DoHit(float damage, bool isCritical, bool isSubHit, bool isInstantKill) override;
    void Die() override {}
    void Init() override;
    void InitOnce() override {}
    void DoCounterAttack(float, bool, bool, bool) override {}
};

}  // namespace dw
