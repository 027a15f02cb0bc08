/*
 * Starts a fresh wait at every enable, so a reused copy times its own return without a call from
 * whoever spawned it.
 */
#include "game/hero/TimedPoolEffect.h"

#include "engine/GameObject.h"
#include "game/world/ObjectPoolingManager.h"

namespace dw {

void TimedPoolEffect::OnEnable() {
    StartRoutine("Run", Run());
}

engine::Routine TimedPoolEffect::Run() {
    co_await timer;
    if (ObjectPoolingManager* pools = ObjectPoolingManager::instance.Get()) {
        pools->Disspawn(gameObject());
    } else {
        gameObject().SetActive(false);
    }
}

}  // namespace dw
