#pragma once

#include "game/world/InfinityPassiveSkill.h"

namespace dw {

// PenetrateShot, unlocked at a best of 300 metres.
class InfinityPassiveSkill4 final : public InfinityPassiveSkill {
public:
    InfinityPassiveSkill4() : InfinityPassiveSkill(300) {}
};

}  // namespace dw
