/*
 * Relies on Fly for the motion and gives it 0.5 scatter.
 */
#include "game/progression/effects/RubyOreAcquireEffect.h"

namespace dw {

void RubyOreAcquireEffect::DoEffect() {
    Fly(0.5f, 0.5f, 1.0f);
}

}  // namespace dw
