/*
 * Sets the arrow shooter's direction to (0, 1), toward higher rows.
 */
#include "game/monsters/BottomArrowShooterObject.h"

namespace dw {

BottomArrowShooterObject::BottomArrowShooterObject() : ArrowShooterObject(0, 1) {}

}  // namespace dw
