#pragma once

#include <string>
#include <vector>

#include "game/monsters/InfSmallMonsterObject.h"
#include "game/world/GameTag.h"

namespace dw {

// The endless mummy: a one-cell monster that strikes at any of its eight
// neighbours and wears the parts of the world level it was made at.
class InfMummyObject : public InfSmallMonsterObject {
public:
    static constexpr GameTag::UnitType kKind = GameTag::UnitType::Mummy;

    // One sprite per world level 0 to 4 for each renderer of spList, in
    // order.
    std::vector<std::string> bodyImages = std::vector<std::string>(5);
    std::vector<std::string> headImages = std::vector<std::string>(5);
    std::vector<std::string> leftHandImages = std::vector<std::string>(5);
    std::vector<std::string> rightHandImages = std::vector<std::string>(5);
    std::vector<std::string> leftLegImages = std::vector<std::string>(5);
    std::vector<std::string> rightLegImages = std::vector<std::string>(5);

protected:
    std::vector<const std::vector<std::string>*> SpriteSets() const override;
};

}  // namespace dw
