/*
 * Calls Fly with zero scatter; the ore variant passes 0.5.
 */
#include "game/progression/effects/OpalAcquireEffect.h"

namespace dw {

void OpalAcquireEffect::DoEffect() {
    Fly(0.0f, 0.5f, 1.0f);
}

}  // namespace dw
