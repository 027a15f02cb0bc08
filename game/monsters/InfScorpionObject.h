#pragma once

#include "engine/Math.h"
#include "game/monsters/InfMiddleBossObject.h"
#include "game/shell/GameEsmPlayer.h"
#include "game/world/GameTag.h"

namespace dw {

// The endless scorpion, a 3 by 2 middle boss that fights as the staged one
// does (it strikes only at the three cells over its top row) but grows with the depth of the run.
class InfScorpionObject : public InfMiddleBossObject {
public:
    static constexpr GameTag::UnitType kKind = GameTag::UnitType::Scorpion;
    // Added once to the position the spawner creates it at.
    static constexpr engine::Vec2 kOffset{0.84f, -0.84f};

    InfScorpionObject()
        : InfMiddleBossObject(kKind, kOffset, &GameEsmPlayer::BossBreathSounds,
                              &GameEsmPlayer::BossSpearSounds) {}
    // Called by the attack states' events.
    void DoAttackSound() { PlayAttackSound(); }
};

}  // namespace dw
