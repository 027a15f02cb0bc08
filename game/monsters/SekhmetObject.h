#pragma once

#include "engine/Math.h"
#include "engine/Routine.h"
#include "game/world/GameTag.h"
#include "game/world/NoMobileObject.h"

namespace dw {

// Stage 4's boss (1 by 2): strikes only at the two cells to its right and
// never turns; its attack states call DoAttackSound for the spear.
class SekhmetObject : public NoMobileObject {
public:
    static constexpr GameTag::UnitType kKind = GameTag::UnitType::Sekhmet;
    // Added once to the placed position: where the art's pivot lies from the
    // centre of the footprint, in world units.
    static constexpr engine::Vec2 kOffset{0.23f, -0.33f};

    void InitOnce() override;
    void Init() override;
    void AttackAnim() override;
    void DoCounterAttack(float damage, bool isCritical, bool isSubHit, bool isInstantKill) override;
    void Die() override;
    // Called by the attack states' events.
    void DoAttackSound();

    static constexpr const char* kBreathRoutine = "DoBreath";
    // The breath, at once and then every 5 to 8 s while active.
    engine::Routine DoBreath();
};

}  // namespace dw
