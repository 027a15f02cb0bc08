#pragma once

#include "engine/Math.h"
#include "game/monsters/StageBossObject.h"
#include "game/world/GameTag.h"

namespace dw {

// Stage 2's boss (1 by 2): one attack state for either side, drawn facing
// left and turned for the right.
class OsrisObject : public StageBossObject {
public:
    static constexpr GameTag::UnitType kKind = GameTag::UnitType::Osiris;
    // Added once to the placed position: where the art's pivot lies from the
    // centre of the footprint, in world units.
    static constexpr engine::Vec2 kOffset{0.25f, -1.66f};

    OsrisObject() : StageBossObject(kKind, kOffset) {}
};

}  // namespace dw
