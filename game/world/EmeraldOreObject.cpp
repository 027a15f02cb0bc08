/*
 * Hands the emerald kind and its ore type to the shared PayJewels.
 */
#include "game/world/EmeraldOreObject.h"

namespace dw {

void EmeraldOreObject::DieInChild() {
    PayJewels(GameTag::Jewerly::Emerald, GameTag::UnitType::EmeraldOre);
}

}  // namespace dw
