/*
 * Passes Fly a scatter of 1, twice that of BoxAcquireEffect.
 */
#include "game/progression/effects/GoldBoxAcquireEffect.h"

namespace dw {

void GoldBoxAcquireEffect::DoEffect() {
    Fly(1.0f, 0.5f, 1.0f);
}

}  // namespace dw
