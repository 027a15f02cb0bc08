#pragma once

#include "game/world/InfinityPassiveSkill.h"

namespace dw {

// ShovelUp, unlocked at a best of 100 metres.
class InfinityPassiveSkill2 final : public InfinityPassiveSkill {
public:
    InfinityPassiveSkill2() : InfinityPassiveSkill(100) {}
};

}  // namespace dw
