#pragma once

#include "game/world/UnitObject.h"

namespace dw {

// A stone block of a staged map (1 by 1): it cannot be hurt, dug or broken,
// and a hit on it shows nothing.
class StoneObject : public UnitObject {
public:
    bool DoHit(float damage, bool isCritical, bool isSubHit, bool isInstantKill) override;
    void Die() override {}
    void Init() override;
    void InitOnce() override {}
    void DoCounterAttack(float, bool, bool, bool) override {}
};

}  // namespace dw
