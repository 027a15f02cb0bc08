#pragma once

#include "game/monsters/InfSmallMonsterObject.h"
#include "game/world/GameTag.h"

namespace dw {

// The endless mimic: a one-cell monster that strikes at any of its eight
// neighbours; it keeps the look of its template at every depth.
class InfMimicObject : public InfSmallMonsterObject {
public:
    static constexpr GameTag::UnitType kKind = GameTag::UnitType::Mimic;
};

}  // namespace dw
