/*
 * Sends the key through the inherited Fly with no scatter.
 */
#include "game/progression/effects/GoldKeyAcquireEffect.h"

namespace dw {

void GoldKeyAcquireEffect::DoEffect() {
    Fly(0.0f, 0.5f, 1.0f);
}

}  // namespace dw
