/*
 * Sets the fire shooter's direction to (0, -1), one row up.
 */
#include "game/monsters/TopFireShooterObject.h"

namespace dw {

TopFireShooterObject::TopFireShooterObject() : FireShooterObject(0, -1) {}

}  // namespace dw
