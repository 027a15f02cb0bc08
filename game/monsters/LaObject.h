#pragma once

#include "engine/Math.h"
#include "game/monsters/StageBossObject.h"
#include "game/world/GameTag.h"

namespace dw {

// Stage 5's boss (2 by 3): strikes at the three cells on either side, drawn
// facing left and turned for the right.
class LaObject : public StageBossObject {
public:
    static constexpr GameTag::UnitType kKind = GameTag::UnitType::La;
    // Added once to the placed position: where the art's pivot lies from the
    // centre of the footprint, in world units.
    static constexpr engine::Vec2 kOffset{0.0f, -2.49f};

    LaObject() : StageBossObject(kKind, kOffset) {}
};

}  // namespace dw
