#pragma once

#include "game/world/UnitObject.h"

namespace dw {

// A map paper taken in an earlier run, as a later load of the map brings it
// back: walkable ground that every hit leaves alone.
class EmptyMapPaperObject final : public UnitObject {
public:
    void Die() override {}
    void Init() override {}
    void InitOnce() override;
    void DoCounterAttack(float, bool, bool, bool) override {}
};

}  // namespace dw
