#pragma once

#include "game/monsters/ArrowShooterObject.h"

namespace dw {

// Fires its arrows toward row 0 (up).
class TopArrowShooterObject final : public ArrowShooterObject {
public:
    TopArrowShooterObject();
};

}  // namespace dw
