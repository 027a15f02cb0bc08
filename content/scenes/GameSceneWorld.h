#pragma once

#include "engine/Template.h"
#include "game/world/GameTag.h"

namespace engine {
class Runtime;
}

namespace dw::scenes {

// The staged game scene's world, in two parts because the creation order
// matters (hooks run in creation order once the scene is built):
// AddGameSceneWorld first, before the wallet and the hero: the pools, the
// code parser, the map saver, the map-name banner, the metre counter and the
// skill holder (the hero reads the skills when it is created).
void AddGameSceneWorld(engine::Runtime& runtime);
// AddStagedMap last, once the hero's levels and the wallet exist: the
// background and the spawner with the templates of the 40 unit kinds, which
// builds the map when the scene's hooks run.
void AddStagedMap(engine::Runtime& runtime);

// The template of one grid unit kind (cell codes 0 to 39), inactive, with
// its tag, look and behaviour, sized to its footprint by the runtime's looks.
engine::Template UnitTemplate(engine::Runtime& runtime, GameTag::UnitType kind);

}  // namespace dw::scenes
