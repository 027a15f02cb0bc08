/*
 * Hands PayJewels the ruby jewel and the ruby ore's unit type.
 */
#include "game/world/RubyOreObject.h"

namespace dw {

void RubyOreObject::DieInChild() {
    PayJewels(GameTag::Jewerly::Ruby, GameTag::UnitType::RubyOre);
}

}  // namespace dw
