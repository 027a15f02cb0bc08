/*
 * Hands the amethyst kind and its ore type to the shared PayJewels.
 */
#include "game/world/AmethystOreObject.h"

namespace dw {

void AmethystOreObject::DieInChild() {
    PayJewels(GameTag::Jewerly::Amethyst, GameTag::UnitType::AmethystOre);
}

}  // namespace dw
