#pragma once

#include "game/monsters/ArrowShooterObject.h"

namespace dw {

// Fires its arrows toward the higher rows (down).
class BottomArrowShooterObject final : public ArrowShooterObject {
public:
    BottomArrowShooterObject();
};

}  // namespace dw
