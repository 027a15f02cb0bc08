/*
 * Sends the paper through the inherited Fly with no scatter.
 */
#include "game/progression/effects/MapPaperAcquireEffect.h"

namespace dw {

void MapPaperAcquireEffect::DoEffect() {
    Fly(0.0f, 0.5f, 1.0f);
}

}  // namespace dw
