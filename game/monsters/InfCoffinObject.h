#pragma once

#include "engine/Math.h"
#include "game/world/GameTag.h"
#include "game/world/NoMobileObject.h"

namespace dw {

// The endless coffin, a 2 by 1 middle boss that fights as the staged one
// does (it strikes at the cells over, under and beside it) but grows with the depth of the run.
class InfCoffinObject : public NoMobileObject {
public:
    static constexpr GameTag::UnitType kKind = GameTag::UnitType::Coffin;
    // Added once to the position the spawner creates it at.
    static constexpr engine::Vec2 kOffset{0.84f, -0.42f};

    void InitOnce() override;
    void Init() override;
    void AttackAnim() override;
    void DoCounterAttack(float damage, bool isCritical, bool isSubHit, bool isInstantKill) override;
    void Die() override;
};

}  // namespace dw
