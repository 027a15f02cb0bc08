/*
 * Lists five zombie part arrays, body first, one for each renderer in turn.
 */
#include "game/monsters/InfZombieObject.h"

namespace dw {

std::vector<const std::vector<std::string>*> InfZombieObject::SpriteSets() const {
    return {&bodyImages, &headImages, &handImages, &leftLegImages, &rightLegImages};
}

}  // namespace dw
