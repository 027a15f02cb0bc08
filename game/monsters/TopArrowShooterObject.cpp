/*
 * Sets the arrow shooter's direction to (0, -1), one row up.
 */
#include "game/monsters/TopArrowShooterObject.h"

namespace dw {

TopArrowShooterObject::TopArrowShooterObject() : ArrowShooterObject(0, -1) {}

}  // namespace dw
