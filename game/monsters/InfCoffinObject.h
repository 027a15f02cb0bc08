#pragma once

#include "engine/Math.h"
#include "game/monsters/InfMiddleBossObject.h"
#include "game/shell/GameEsmPlayer.h"
#include "game/world/GameTag.h"

namespace dw {

// The endless coffin, a 2 by 1 middle boss that fights as the staged one
// does (it strikes at the cells over, under and beside it) but grows with the depth of the run.
class InfCoffinObject : public InfMiddleBossObject {
public:
    static constexpr GameTag::UnitType kKind = GameTag::UnitType::Coffin;
    // Added once to the position the spawner creates it at.
    static constexpr engine::Vec2 kOffset{0.84f, -0.42f};

    InfCoffinObject() : InfMiddleBossObject(kKind, kOffset, &GameEsmPlayer::zombieDeadSounds) {}
};

}  // namespace dw
