/*
 * Lets Fly run the motion from a single, unscattered start.
 */
#include "game/progression/effects/SapphireAcquireEffect.h"

namespace dw {

void SapphireAcquireEffect::DoEffect() {
    Fly(0.0f, 0.5f, 1.0f);
}

}  // namespace dw
