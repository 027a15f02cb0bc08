#pragma once

#include "engine/Math.h"
#include "game/monsters/StageBossObject.h"
#include "game/shell/GameEsmPlayer.h"
#include "game/world/GameTag.h"

namespace dw {

// Stage 4's boss (1 by 2): strikes only at the two cells to its right and
// never turns; its attack states call DoAttackSound for the spear.
class SekhmetObject : public StageBossObject {
public:
    static constexpr GameTag::UnitType kKind = GameTag::UnitType::Sekhmet;
    // Added once to the placed position: where the art's pivot lies from the
    // centre of the footprint, in world units.
    static constexpr engine::Vec2 kOffset{0.23f, -0.33f};

    SekhmetObject() : StageBossObject(kKind, kOffset, &GameEsmPlayer::BossSpearSounds) {}
    // Called by the attack states' events.
    void DoAttackSound() { PlayAttackSound(); }
};

}  // namespace dw
