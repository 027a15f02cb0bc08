/*
 * Sets up the shared fire shooter with direction +1 in columns, 0 in rows.
 */
#include "game/monsters/RightFireShooterObject.h"

namespace dw {

RightFireShooterObject::RightFireShooterObject() : FireShooterObject(1, 0) {}

}  // namespace dw
