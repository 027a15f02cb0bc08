#pragma once

#include "game/world/GameTag.h"

namespace engine {
class GameObject;
}

namespace dw {
class UnitObject;
}

namespace dw::scenes {

// The behaviour and the parts of the fighting and treasure kinds of the
// staged map, each family in its own file. The unit template has already
// given the object its tag, its main sprite renderer (the unit's `sr`), its
// footprint scale and rotation; these add the kind's component and whatever
// children, colliders, animators and bars it needs, and return the unit.
UnitObject& AddBoxBehaviour(engine::GameObject& object, GameTag::UnitType kind);
UnitObject& AddWalkerBehaviour(engine::GameObject& object, GameTag::UnitType kind);
UnitObject& AddGuardBehaviour(engine::GameObject& object, GameTag::UnitType kind);
UnitObject& AddHazardBehaviour(engine::GameObject& object, GameTag::UnitType kind);

}  // namespace dw::scenes
