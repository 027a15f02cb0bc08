#pragma once

#include "engine/Math.h"
#include "game/monsters/StageBossObject.h"
#include "game/shell/GameEsmPlayer.h"
#include "game/world/GameTag.h"

namespace dw {

// Stage 3's boss (1 by 2): strikes at the two cells on either side, drawn
// facing left and turned for the right; its attack states call
// DoAttackSound for the spear.
class SetObject : public StageBossObject {
public:
    static constexpr GameTag::UnitType kKind = GameTag::UnitType::Set;
    // Added once to the placed position: where the art's pivot lies from the
    // centre of the footprint, in world units.
    static constexpr engine::Vec2 kOffset{0.22f, -0.38f};

    SetObject() : StageBossObject(kKind, kOffset, &GameEsmPlayer::BossSpearSounds) {}
    // Called by the attack states' events.
    void DoAttackSound() { PlayAttackSound(); }
};

}  // namespace dw
