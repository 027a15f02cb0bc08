#pragma once

#include "engine/Template.h"

namespace engine {
class Runtime;
}

namespace dw::scenes {

// The scene-wide death effects of both game scenes: the break-apart manager
// and the kill marks with their pools. Goes after the scene's object pools
// are created (it makes a pool manager of its own when the scene has none).
void AddDeathEffects(engine::Runtime& runtime);

// The pooled marks' templates: the 1-second slash and the 2-second head shot.
engine::Template SlashEffectTemplate();
engine::Template HeadShotEffectTemplate();

}  // namespace dw::scenes
