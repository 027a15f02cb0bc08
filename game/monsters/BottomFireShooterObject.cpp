/*
 * Passes stepX 0 and stepY 1, so a shooter at row 2 burns rows 3 and 4.
 */
#include "game/monsters/BottomFireShooterObject.h"

namespace dw {

BottomFireShooterObject::BottomFireShooterObject() : FireShooterObject(0, 1) {}

}  // namespace dw
