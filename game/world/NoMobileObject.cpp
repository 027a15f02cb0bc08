/*
 * Deals a stationary monster's blow to the hero and, after one initial step, polls AttackAnim on
 * every physics step.
 */
#include "game/world/NoMobileObject.h"

#include "game/world/HeroBlow.h"

namespace dw {

void NoMobileObject::Attack() {
    DealBlowToHero(damage);
}

engine::Routine NoMobileObject::DoAttacking() {
    co_await engine::WaitForFixedUpdate{};
    for (;;) {
        AttackAnim();
        co_await engine::WaitForFixedUpdate{};
    }
}

}  // namespace dw
