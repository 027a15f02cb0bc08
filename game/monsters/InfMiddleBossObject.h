#pragma once

#include "engine/Math.h"
#include "game/monsters/HeavyGuardObject.h"
#include "game/world/GameTag.h"

namespace dw {

// The endless middle bosses: they fight as their staged twins do but are
// made at the depth of the run, grow with it, and leave the endless map.
class InfMiddleBossObject : public HeavyGuardObject {
public:
    void InitOnce() override;

protected:
    using HeavyGuardObject::HeavyGuardObject;

    void LeaveMap() override;
};

}  // namespace dw
