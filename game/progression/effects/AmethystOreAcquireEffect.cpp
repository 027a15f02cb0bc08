/*
 * Starts the inherited Fly with 0.5 first, which scatters the pieces.
 */
#include "game/progression/effects/AmethystOreAcquireEffect.h"

namespace dw {

void AmethystOreAcquireEffect::DoEffect() {
    Fly(0.5f, 0.5f, 1.0f);
}

}  // namespace dw
