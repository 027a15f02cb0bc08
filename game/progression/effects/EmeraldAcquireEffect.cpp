/*
 * Uses Fly with a zero scatter, unlike the ore variant's 0.5.
 */
#include "game/progression/effects/EmeraldAcquireEffect.h"

namespace dw {

void EmeraldAcquireEffect::DoEffect() {
    Fly(0.0f, 0.5f, 1.0f);
}

}  // namespace dw
