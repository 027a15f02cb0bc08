/*
 * Scatters its coins by passing Fly 0.5, where GoldAcquireEffect passes 0.
 */
#include "game/progression/effects/BigGoldAcquireEffect.h"

namespace dw {

void BigGoldAcquireEffect::DoEffect() {
    Fly(0.5f, 0.5f, 1.0f);
}

}  // namespace dw
