/*
 * Hands PayJewels the sapphire jewel and the sapphire ore's unit type.
 */
#include "game/world/SapphireOreObject.h"

namespace dw {

void SapphireOreObject::DieInChild() {
    PayJewels(GameTag::Jewerly::Sapphire, GameTag::UnitType::SapphireOre);
}

}  // namespace dw
