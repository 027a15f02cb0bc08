#pragma once

#include <vector>

#include "engine/Animator.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"
#include "game/world/UnitObject.h"

namespace dw {

// Base of the stationary monsters. While armed (isAttackMode) a monster
// tests, once per physics step, whether the hero stands where it attacks
// from; a match plays the attack state and disarms it until the state ends.
class NoMobileObject : public UnitObject {
public:
    engine::Ref<engine::Animator> animator;
    // The body parts, for the hit flash and the break-apart death.
    std::vector<engine::Ref<engine::SpriteRenderer>> spList;
    // Ready to start an attack.
    bool isAttackMode = true;
    // Damage of one attack on the hero.
    float damage = 0;

    // Called once per physics step while DoAttacking runs; does nothing
    // while isAttackMode is false.
    virtual void AttackAnim() = 0;

    // The attack state's events: the blow lands wherever the hero stands
    // now (the event itself means it hit), and the end of the state re-arms.
    void Attack();
    void FinishAttacking() { isAttackMode = true; }

    // Name under which the attack loop runs, for starting and stopping it.
    static constexpr const char* kAttackingRoutine = "DoAttacking";

protected:
    // Waits one physics step, then calls AttackAnim once per physics step
    // until stopped by name or until the object is deactivated. Subclasses
    // start it in their set-up.
    engine::Routine DoAttacking();
    void StartAttacking() { StartRoutine(kAttackingRoutine, DoAttacking()); }
};

}  // namespace dw
