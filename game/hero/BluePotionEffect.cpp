/*
 * Copies the hero's whole position, z included, and stays put without a hero.
 */
#include "game/hero/BluePotionEffect.h"

#include "engine/Transform.h"

namespace dw {

void BluePotionEffect::LateUpdate() {
    if (engine::GameObject* hero = playerTr.Get()) {
        transform().SetPosition(hero->transform().position());
    }
}

}  // namespace dw
