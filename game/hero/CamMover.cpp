/*
 * Follows the hero in LateUpdate, keeping the camera's own x while isInfinityMode is set, and
 * holds still without a hero.
 */
#include "game/hero/CamMover.h"

#include "engine/Transform.h"
#include "game/world/StageManager.h"

namespace dw {

void CamMover::LateUpdate() {
    const engine::GameObject* hero = playerTr.Get();
    if (!hero) {
        return;
    }
    const engine::Vec3 at = hero->transform().position();
    const float x = StageManager::isInfinityMode ? transform().position().x : at.x;
    // The z is a constant, so the hero's depth never moves the camera.
    transform().SetPosition({x, at.y, -10});
}

}  // namespace dw
