#pragma once

#include "game/world/GameTag.h"

namespace engine {
class GameObject;
}

namespace dw {
class UnitObject;
}

namespace dw::scenes {

// The endless behaviour of a monster kind (the five one-cell monsters and
// the four middle bosses) or of Soil (the potion block), with the parts,
// health bar, animator and body it needs. The caller has given the object
// its tag, its main sprite renderer, its footprint scale and rotation, as
// the staged unit templates do; returns the unit. Other kinds are not
// endless kinds of their own: they get an inert unit and a logged error.
UnitObject& AddInfinityBehaviour(engine::GameObject& object, GameTag::UnitType kind);

}  // namespace dw::scenes
