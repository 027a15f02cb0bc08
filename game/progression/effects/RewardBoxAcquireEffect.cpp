/*
 * Sends the box through the inherited Fly with no scatter.
 */
#include "game/progression/effects/RewardBoxAcquireEffect.h"

namespace dw {

void RewardBoxAcquireEffect::DoEffect() {
    Fly(0.0f, 0.5f, 1.0f);
}

}  // namespace dw
