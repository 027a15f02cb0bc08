/*
 * Answers every hit with false and changes nothing on the unit.
 */
#include "game/world/InertUnitObject.h"

namespace dw {

bool InertUnitObject::DoHit(float, bool, bool, bool) {
    return false;
}

}  // namespace dw
