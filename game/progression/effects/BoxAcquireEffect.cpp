/*
 * Passes Fly a 0.5 scatter, half of what GoldBoxAcquireEffect passes.
 */
#include "game/progression/effects/BoxAcquireEffect.h"

namespace dw {

void BoxAcquireEffect::DoEffect() {
    Fly(0.5f, 0.5f, 1.0f);
}

}  // namespace dw
