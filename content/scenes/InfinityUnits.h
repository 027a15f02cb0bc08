#pragma once

#include "engine/Template.h"
#include "game/world/GameTag.h"

namespace engine {
class Runtime;
}

namespace dw {
class InfinityMapSpawner;
}

namespace dw::scenes {

// The template of one endless unit kind (cell codes 0 to 39): the staged
// look and footprint of the kind; the monsters and the soil carry their
// endless behaviours, every other kind its staged one.
engine::Template InfinityUnitTemplate(engine::Runtime& runtime, GameTag::UnitType kind);

// Gives the spawner a template for every kind.
void SetInfinityUnitTemplates(engine::Runtime& runtime, InfinityMapSpawner& spawner);

}  // namespace dw::scenes
