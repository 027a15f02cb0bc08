#pragma once

#include "game/world/InfinityPassiveSkill.h"

namespace dw {

// Boost, unlocked at a best of 50 metres.
class InfinityPassiveSkill1 final : public InfinityPassiveSkill {
public:
    InfinityPassiveSkill1() : InfinityPassiveSkill(50) {}
};

}  // namespace dw
