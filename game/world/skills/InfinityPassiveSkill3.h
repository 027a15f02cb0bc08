#pragma once

#include "game/world/InfinityPassiveSkill.h"

namespace dw {

// Critical, unlocked at a best of 200 metres.
class InfinityPassiveSkill3 final : public InfinityPassiveSkill {
public:
    InfinityPassiveSkill3() : InfinityPassiveSkill(200) {}
};

}  // namespace dw
