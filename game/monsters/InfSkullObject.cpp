/*
 * Pairs the skull's top and bottom sprites with two renderers, top first.
 */
#include "game/monsters/InfSkullObject.h"

namespace dw {

std::vector<const std::vector<std::string>*> InfSkullObject::SpriteSets() const {
    return {&bodyTopImages, &bodyBottomImages};
}

}  // namespace dw
