#pragma once

#include "game/world/InfinityPassiveSkill.h"

namespace dw {

// PenetrateTShot, unlocked at a best of 900 metres.
class InfinityPassiveSkill7 final : public InfinityPassiveSkill {
public:
    InfinityPassiveSkill7() : InfinityPassiveSkill(900) {}
};

}  // namespace dw
