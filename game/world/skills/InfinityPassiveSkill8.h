#pragma once

#include "game/world/InfinityPassiveSkill.h"

namespace dw {

// TrapNuff, unlocked at a best of 1200 metres.
class InfinityPassiveSkill8 final : public InfinityPassiveSkill {
public:
    InfinityPassiveSkill8() : InfinityPassiveSkill(1200) {}
};

}  // namespace dw
