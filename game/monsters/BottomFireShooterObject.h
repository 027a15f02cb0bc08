#pragma once

#include "game/monsters/FireShooterObject.h"

namespace dw {

// Burns toward the higher rows (down).
class BottomFireShooterObject final : public FireShooterObject {
public:
    BottomFireShooterObject();
};

}  // namespace dw
