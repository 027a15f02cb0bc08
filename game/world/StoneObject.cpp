/*
 * Refuses every hit outright and sets hp to -1 at activation.
 */
#include "game/world/StoneObject.h"

namespace dw {

bool StoneObject::DoHit(float, bool, bool, bool) {
    return false;
}

void StoneObject::Init() {
    hp = -1;
}

}  // namespace dw
