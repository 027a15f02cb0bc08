#pragma once

#include "game/monsters/ArrowShooterObject.h"

namespace dw {

// Fires its arrows toward column 0 (left).
class LeftArrowShooterObject final : public ArrowShooterObject {
public:
    LeftArrowShooterObject();
};

}  // namespace dw
