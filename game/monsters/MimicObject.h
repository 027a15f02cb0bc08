#pragma once

#include "engine/Math.h"
#include "game/world/GameTag.h"
#include "game/world/NoMobileObject.h"

namespace dw {

// The chest monster: a box that bites at the four cells beside it, turning
// toward the hero on its right. It takes every kind of hit and never shows
// its health bar, so it keeps looking like a box however hurt it is.
class MimicObject : public NoMobileObject {
public:
    static constexpr GameTag::UnitType kKind = GameTag::UnitType::Mimic;
    // Added once to the placed position: where the art's pivot lies from the
    // centre of the footprint, in world units.
    static constexpr engine::Vec2 kOffset{0.18f, -0.11f};

    void InitOnce() override;
    void Init() override;
    void AttackAnim() override;
    void DoCounterAttack(float damageTaken, bool isCritical, bool isSubHit,
                         bool isInstantKill) override;
    void Die() override;
};

}  // namespace dw
