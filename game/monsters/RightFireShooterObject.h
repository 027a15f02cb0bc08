#pragma once

#include "game/monsters/FireShooterObject.h"

namespace dw {

// Burns toward the higher columns (right).
class RightFireShooterObject final : public FireShooterObject {
public:
    RightFireShooterObject();
};

}  // namespace dw
