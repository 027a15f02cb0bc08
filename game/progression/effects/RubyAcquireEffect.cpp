/*
 * Relies on Fly for the motion and gives it zero scatter.
 */
#include "game/progression/effects/RubyAcquireEffect.h"

namespace dw {

void RubyAcquireEffect::DoEffect() {
    Fly(0.0f, 0.5f, 1.0f);
}

}  // namespace dw
