#pragma once

#include "engine/Math.h"
#include "game/world/GameTag.h"
#include "game/world/NoMobileObject.h"

namespace dw {

// The cobra, a 3 by 2 middle boss that strikes only at the three cells over
// its top row.
class CobraObject : public NoMobileObject {
public:
    static constexpr GameTag::UnitType kKind = GameTag::UnitType::Cobra;
    // Added once to the placed position: where the art's pivot lies from the
    // centre of the footprint, in world units.
    static constexpr engine::Vec2 kOffset{0.6f, -1.26f};

    void InitOnce() override;
    void Init() override;
    void AttackAnim() override;
    void DoCounterAttack(float damage, bool isCritical, bool isSubHit, bool isInstantKill) override;
    void Die() override;
};

}  // namespace dw
