#pragma once

#include <string>
#include <vector>

#include "game/monsters/InfSmallMonsterObject.h"
#include "game/world/GameTag.h"

namespace dw {

// The endless skull: a one-cell monster that strikes at any of its eight
// neighbours and wears the parts of the world level it was made at.
class InfSkullObject : public InfSmallMonsterObject {
public:
    static constexpr GameTag::UnitType kKind = GameTag::UnitType::Skull;

    // One sprite per world level 0 to 4 for each renderer of spList, in
    // order.
    std::vector<std::string> bodyTopImages = std::vector<std::string>(5);
    std::vector<std::string> bodyBottomImages = std::vector<std::string>(5);

protected:
    std::vector<const std::vector<std::string>*> SpriteSets() const override;
};

}  // namespace dw
