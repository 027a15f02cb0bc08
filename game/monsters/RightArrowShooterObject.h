#pragma once

#include "game/monsters/ArrowShooterObject.h"

namespace dw {

// Fires its arrows toward the higher columns (right).
class RightArrowShooterObject final : public ArrowShooterObject {
public:
    RightArrowShooterObject();
};

}  // namespace dw
