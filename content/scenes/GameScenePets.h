#pragma once

#include "engine/Template.h"

namespace engine {
class Runtime;
}

namespace dw::scenes {

// The attack pet beside the hero: its parent (hidden at pet level 0), the
// pet with its animator and five parts, and the templates of its bullet and
// hit burst. After the hero: the pet hangs under the "Player" object and
// reads the levels and the sprite sets made with him.
void AddPets(engine::Runtime& runtime);

// The pooled bullet: a small trigger circle that homes on its target.
engine::Template PetBulletTemplate();
// The pooled burst shown where a bullet hits.
engine::Template PetHitEffectTemplate();

}  // namespace dw::scenes
