/*
 * Waits for the inherited timer after each enable, then returns the object to its pool, or
 * deactivates it without a pool manager.
 */
#include "game/hero/PenetrateEffect.h"

#include "engine/GameObject.h"
#include "game/world/ObjectPoolingManager.h"

namespace dw {

void PenetrateEffect::OnEnable() {
    StartRoutine("Run", Run());
}

engine::Routine PenetrateEffect::Run() {
    co_await timer;
    if (ObjectPoolingManager* pools = ObjectPoolingManager::instance.Get()) {
        pools->Disspawn(gameObject());
    } else {
        gameObject().SetActive(false);
    }
}

}  // namespace dw
