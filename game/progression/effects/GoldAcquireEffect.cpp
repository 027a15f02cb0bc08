/*
 * Calls Fly with zero scatter, so the gold shares one start.
 */
#include "game/progression/effects/GoldAcquireEffect.h"

namespace dw {

void GoldAcquireEffect::DoEffect() {
    Fly(0.0f, 0.5f, 1.0f);
}

}  // namespace dw
