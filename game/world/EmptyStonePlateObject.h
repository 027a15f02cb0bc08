#pragma once

#include "game/world/UnitObject.h"

namespace dw {

// A stone plate taken in an earlier run, as a later load of the map brings it
// back: walkable ground that every hit leaves alone.
class EmptyStonePlateObject final : public UnitObject {
public:
    void Die() override {}
    void Init() override {}
    void InitOnce() override;
    void DoCounterAttack(float, bool, bool, bool) override {}
};

}  // namespace dw
