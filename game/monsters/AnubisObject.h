#pragma once

#include "engine/Math.h"
#include "game/monsters/StageBossObject.h"
#include "game/world/GameTag.h"

namespace dw {

// Stage 1's boss (1 by 2): strikes at the two cells on either side, drawn
// facing right and turned for the left.
class AnubisObject : public StageBossObject {
public:
    static constexpr GameTag::UnitType kKind = GameTag::UnitType::Anubis;
    // Added once to the placed position: where the art's pivot lies from the
    // centre of the footprint, in world units.
    static constexpr engine::Vec2 kOffset{0.0f, -0.41f};

    AnubisObject() : StageBossObject(kKind, kOffset) {}
};

}  // namespace dw
