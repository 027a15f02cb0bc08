#pragma once

#include "engine/Math.h"
#include "game/monsters/MiddleBossObject.h"
#include "game/shell/GameEsmPlayer.h"
#include "game/world/GameTag.h"

namespace dw {

// The coffin, a 2 by 1 middle boss that strikes above, below and at both
// ends.
class CoffinObject : public MiddleBossObject {
public:
    static constexpr GameTag::UnitType kKind = GameTag::UnitType::Coffin;
    // Added once to the placed position: where the art's pivot lies from the
    // centre of the footprint, in world units.
    static constexpr engine::Vec2 kOffset{0.0f, -0.83f};

    CoffinObject() : MiddleBossObject(kKind, kOffset, &GameEsmPlayer::zombieDeadSounds) {}
};

}  // namespace dw
