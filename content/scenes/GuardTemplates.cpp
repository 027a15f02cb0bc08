#include "content/scenes/UnitBehaviours.h"
#include "engine/GameObject.h"
#include "game/world/InertUnitObject.h"

namespace dw::scenes {

UnitObject& AddGuardBehaviour(engine::GameObject& object, GameTag::UnitType kind) {
    (void)kind;
    return object.AddComponent<InertUnitObject>();
}

}  // namespace dw::scenes
