/*
 * Sets its longer moveDuration before Fly, so the flight starts with it.
 */
#include "game/progression/effects/StonePlateAcquireEffect.h"

namespace dw {

void StonePlateAcquireEffect::DoEffect() {
    moveDuration = kMoveDuration;
    Fly(0.0f, 1.5f, 3.0f);
}

}  // namespace dw
