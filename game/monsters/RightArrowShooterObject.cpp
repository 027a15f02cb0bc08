/*
 * Sets up the shared arrow shooter with direction +1 in columns, 0 in rows.
 */
#include "game/monsters/RightArrowShooterObject.h"

namespace dw {

RightArrowShooterObject::RightArrowShooterObject() : ArrowShooterObject(1, 0) {}

}  // namespace dw
