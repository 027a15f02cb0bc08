/*
 * Lets Fly run the motion from starts scattered by 0.5.
 */
#include "game/progression/effects/SapphireOreAcquireEffect.h"

namespace dw {

void SapphireOreAcquireEffect::DoEffect() {
    Fly(0.5f, 0.5f, 1.0f);
}

}  // namespace dw
