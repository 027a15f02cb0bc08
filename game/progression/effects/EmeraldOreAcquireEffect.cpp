/*
 * Uses Fly with a 0.5 scatter; EmeraldAcquireEffect passes 0 instead.
 */
#include "game/progression/effects/EmeraldOreAcquireEffect.h"

namespace dw {

void EmeraldOreAcquireEffect::DoEffect() {
    Fly(0.5f, 0.5f, 1.0f);
}

}  // namespace dw
