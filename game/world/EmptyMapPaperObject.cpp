/*
 * Tags the object Empty and sets hp to -1 in InitOnce.
 */
#include "game/world/EmptyMapPaperObject.h"

#include <string>

#include "game/world/GameTag.h"

namespace dw {

void EmptyMapPaperObject::InitOnce() {
    gameObject().tag = std::string(GameTag::Name(GameTag::InGameObjectType::Empty));
    hp = -1;
}

}  // namespace dw
