#pragma once

#include "engine/Math.h"
#include "game/monsters/MiddleBossObject.h"
#include "game/shell/GameEsmPlayer.h"
#include "game/world/GameTag.h"

namespace dw {

// The golem, a 3 by 2 middle boss that strikes only at the three cells over
// its top row; its attack states call DoAttackSound for the stomp.
class GolemObject : public MiddleBossObject {
public:
    static constexpr GameTag::UnitType kKind = GameTag::UnitType::Golem;
    // Added once to the placed position: where the art's pivot lies from the
    // centre of the footprint, in world units.
    static constexpr engine::Vec2 kOffset{0.19f, -0.69f};

    GolemObject()
        : MiddleBossObject(kKind, kOffset, &GameEsmPlayer::BossBreathSounds,
                           &GameEsmPlayer::golemAttackSounds) {}
    // Called by the attack states' events.
    void DoAttackSound() { PlayAttackSound(); }
};

}  // namespace dw
