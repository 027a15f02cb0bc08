#pragma once

#include "game/world/InfinityPassiveSkill.h"

namespace dw {

// InstantShot, unlocked at a best of 500 metres.
class InfinityPassiveSkill5 final : public InfinityPassiveSkill {
public:
    InfinityPassiveSkill5() : InfinityPassiveSkill(500) {}
};

}  // namespace dw
