/*
 * Sets up the shared arrow shooter with direction -1 in columns, 0 in rows.
 */
#include "game/monsters/LeftArrowShooterObject.h"

namespace dw {

LeftArrowShooterObject::LeftArrowShooterObject() : ArrowShooterObject(-1, 0) {}

}  // namespace dw
