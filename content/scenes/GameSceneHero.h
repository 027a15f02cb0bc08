#pragma once

#include "engine/Template.h"

namespace engine {
class Runtime;
}

namespace dw::scenes {

// The staged game scene's hero, between the wallet and the staged map (the
// pools, the skills and the relics must exist; the map's soil reads the
// hero's levels): the sprite sets and levels, the HUD (health gauge,
// invincibility bar, warning flash), the hit feedback, the joystick with its
// camera and touch area, the hero with its parts, animation and dig dust,
// invincibility, the heal pet, the sight panel and the camera follow.
void AddGameSceneHero(engine::Runtime& runtime);

// The hero's and the attack pet's sprite sets, ten tiers each (kept for the
// whole run: the first scene's copy holds).
void AddDecoManager(engine::Runtime& runtime);

// The floating number's template (a world label with its mover), shared by
// the numbers over units and over the hero.
engine::Template FloatingTextTemplate(const char* name);

}  // namespace dw::scenes
