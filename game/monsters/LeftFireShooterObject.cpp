/*
 * Sets up the shared fire shooter with direction -1 in columns, 0 in rows.
 */
#include "game/monsters/LeftFireShooterObject.h"

namespace dw {

LeftFireShooterObject::LeftFireShooterObject() : FireShooterObject(-1, 0) {}

}  // namespace dw
