/*
 * Starts the inherited Fly with 0 first, so nothing is scattered.
 */
#include "game/progression/effects/AmethystAcquireEffect.h"

namespace dw {

void AmethystAcquireEffect::DoEffect() {
    Fly(0.0f, 0.5f, 1.0f);
}

}  // namespace dw
