/*
 * Delivers a shooter's blow to the hero, ignores hits on the shooter, and polls Run on every
 * physics step.
 */
#include "game/world/PlacedObject.h"

#include "game/world/HeroBlow.h"

namespace dw {

void PlacedObject::Attack() {
    DealBlowToHero(damage);
}

bool PlacedObject::DoHit(float, bool, bool, bool) {
    return false;
}

engine::Routine PlacedObject::DoAttacking() {
    co_await engine::WaitForFixedUpdate{};
    for (;;) {
        Run();
        co_await engine::WaitForFixedUpdate{};
    }
}

}  // namespace dw
