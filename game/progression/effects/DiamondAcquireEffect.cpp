/*
 * Leaves the flight to Fly, with no scatter at the start.
 */
#include "game/progression/effects/DiamondAcquireEffect.h"

namespace dw {

void DiamondAcquireEffect::DoEffect() {
    Fly(0.0f, 0.5f, 1.0f);
}

}  // namespace dw
