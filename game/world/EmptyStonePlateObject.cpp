/*
 * Tags the plate's object Empty and sets hp to -1 in InitOnce.
 */
#include "game/world/EmptyStonePlateObject.h"

#include <string>

#include "game/world/GameTag.h"

namespace dw {

void EmptyStonePlateObject::InitOnce() {
    gameObject().tag = std::string(GameTag::Name(GameTag::InGameObjectType::Empty));
    hp = -1;
}

}  // namespace dw
