#pragma once

#include "game/monsters/FireShooterObject.h"

namespace dw {

// Burns toward row 0 (up).
class TopFireShooterObject final : public FireShooterObject {
public:
    TopFireShooterObject();
};

}  // namespace dw
