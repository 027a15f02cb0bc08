#pragma once

#include "engine/Math.h"
#include "game/monsters/HeavyGuardObject.h"
#include "game/world/GameTag.h"

namespace dw {

// The middle bosses of the staged maps, grown from the middle-boss tables.
class MiddleBossObject : public HeavyGuardObject {
public:
    void InitOnce() override;

protected:
    using HeavyGuardObject::HeavyGuardObject;
};

}  // namespace dw
