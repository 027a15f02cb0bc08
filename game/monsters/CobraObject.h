#pragma once

#include "engine/Math.h"
#include "game/monsters/MiddleBossObject.h"
#include "game/shell/GameEsmPlayer.h"
#include "game/world/GameTag.h"

namespace dw {

// The cobra, a 3 by 2 middle boss that strikes only at the three cells over
// its top row.
class CobraObject : public MiddleBossObject {
public:
    static constexpr GameTag::UnitType kKind = GameTag::UnitType::Cobra;
    // Added once to the placed position: where the art's pivot lies from the
    // centre of the footprint, in world units.
    static constexpr engine::Vec2 kOffset{0.6f, -1.26f};

    CobraObject() : MiddleBossObject(kKind, kOffset, &GameEsmPlayer::BossBreathSounds) {}
};

}  // namespace dw
