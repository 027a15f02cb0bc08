/*
 * Lists the sprite sets in spList order, pointing into this object's own vectors.
 */
#include "game/monsters/InfMummyObject.h"

namespace dw {

std::vector<const std::vector<std::string>*> InfMummyObject::SpriteSets() const {
    return {&bodyImages,      &headImages,    &leftHandImages,
            &rightHandImages, &leftLegImages, &rightLegImages};
}

}  // namespace dw
