#pragma once

#include "game/world/InfinityPassiveSkill.h"

namespace dw {

// Evasion, unlocked at a best of 700 metres.
class InfinityPassiveSkill6 final : public InfinityPassiveSkill {
public:
    InfinityPassiveSkill6() : InfinityPassiveSkill(700) {}
};

}  // namespace dw
