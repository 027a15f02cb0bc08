#pragma once

#include "engine/Routine.h"
#include "game/world/UnitObject.h"

namespace dw {

// Base of the arrow and fire shooters, which cannot be hurt: every hit on
// them does nothing at all.
class PlacedObject : public UnitObject {
public:
    float damage = 0;
    bool isAttackMode = false;

    // Returns false and changes nothing.
    bool DoHit(float damage, bool isCritical, bool isSubHit, bool isInstantKill) override;

    // Called once per physics step while DoAttacking runs: looks for the
    // hero in the line of fire and starts the shot or the burn.
    virtual void Run() = 0;

    // One blow of `damage` on the hero; the shooters call it from their own
    // routines when the arrow or the fire reaches him.
    void Attack();

    static constexpr const char* kAttackingRoutine = "DoAttacking";

protected:
    // Waits one physics step, then calls Run once per physics step until
    // stopped by name or until the object is deactivated.
    engine::Routine DoAttacking();
    void StartAttacking() { StartRoutine(kAttackingRoutine, DoAttacking()); }
};

}  // namespace dw
