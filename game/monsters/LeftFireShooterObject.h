#pragma once

#include "game/monsters/FireShooterObject.h"

namespace dw {

// Burns toward column 0 (left).
class LeftFireShooterObject final : public FireShooterObject {
public:
    LeftFireShooterObject();
};

}  // namespace dw
