/*
 * Hands the setup six part arrays, body first; their order decides which renderer each dresses.
 */
#include "game/monsters/InfSkeletonObject.h"

namespace dw {

std::vector<const std::vector<std::string>*> InfSkeletonObject::SpriteSets() const {
    return {&bodyImages,        &headImages,    &leftShieldImages,
            &rightWeaponImages, &leftLegImages, &rightLegImages};
}

}  // namespace dw
