/*
 * Calls Fly with 0.5 scatter, where OpalAcquireEffect passes 0.
 */
#include "game/progression/effects/OpalOreAcquireEffect.h"

namespace dw {

void OpalOreAcquireEffect::DoEffect() {
    Fly(0.5f, 0.5f, 1.0f);
}

}  // namespace dw
