#pragma once

#include "engine/Math.h"
#include "game/monsters/MiddleBossObject.h"
#include "game/shell/GameEsmPlayer.h"
#include "game/world/GameTag.h"

namespace dw {

// The scorpion, a 3 by 2 middle boss that strikes only at the three cells
// over its top row; its attack states call DoAttackSound for the spear.
class ScorpionObject : public MiddleBossObject {
public:
    static constexpr GameTag::UnitType kKind = GameTag::UnitType::Scorpion;
    // Added once to the placed position: where the art's pivot lies from the
    // centre of the footprint, in world units.
    static constexpr engine::Vec2 kOffset{-1.04f, -0.59f};

    ScorpionObject()
        : MiddleBossObject(kKind, kOffset, &GameEsmPlayer::BossBreathSounds,
                           &GameEsmPlayer::BossSpearSounds) {}
    // Called by the attack states' events.
    void DoAttackSound() { PlayAttackSound(); }
};

}  // namespace dw
