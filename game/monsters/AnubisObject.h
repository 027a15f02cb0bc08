#pragma once

#include "engine/Math.h"
#include "engine/Routine.h"
#include "game/world/GameTag.h"
#include "game/world/NoMobileObject.h"

namespace dw {

// Stage 1's boss (1 by 2): strikes at the two cells on either side, drawn
// facing right and turned for the left.
class AnubisObject : public NoMobileObject {
public:
    static constexpr GameTag::UnitType kKind = GameTag::UnitType::Anubis;
    // Added once to the placed position: where the art's pivot lies from the
    // centre of the footprint, in world units.
    static constexpr engine::Vec2 kOffset{0.0f, -0.41f};

    void InitOnce() override;
    void Init() override;
    void AttackAnim() override;
    void DoCounterAttack(float damage, bool isCritical, bool isSubHit, bool isInstantKill) override;
    void Die() override;

    static constexpr const char* kBreathRoutine = "DoBreath";
    // The breath, at once and then every 5 to 8 s while active.
    engine::Routine DoBreath();
};

}  // namespace dw
