/*
 * Pays out opals when an opal vein is mined out.
 */
#include "game/world/OpalOreObject.h"

namespace dw {

void OpalOreObject::DieInChild() {
    PayJewels(GameTag::Jewerly::Opal, GameTag::UnitType::OpalOre);
}

}  // namespace dw
