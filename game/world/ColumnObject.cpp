/*
 * DoHit returns false without touching hp, which Init sets to -1.
 */
#include "game/world/ColumnObject.h"

namespace dw {

bool ColumnObject::DoHit(float, bool, bool, bool) {
    return false;
}

void ColumnObject::Init() {
    hp = -1;
}

}  // namespace dw
