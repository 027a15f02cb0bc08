/*
 * Runs a routine from each enable that checks the particles once per physics step and, when they
 * have stopped or are missing, returns the object to its pool, or deactivates it without a pool
 * manager.
 */
#include "game/hero/AttackPetHitEffect.h"

#include "game/world/ObjectPoolingManager.h"

namespace dw {

void AttackPetHitEffect::OnEnable() {
    StartRoutine("DoEffect", DoEffect());
}

engine::Routine AttackPetHitEffect::DoEffect() {
    while (true) {
        co_await engine::WaitForFixedUpdate{};
        const engine::ParticleSystem* particles = ps.Get();
        if (particles == nullptr || !particles->isPlaying()) {
            break;
        }
    }
    if (ObjectPoolingManager* pools = ObjectPoolingManager::instance.Get()) {
        pools->Disspawn(gameObject());
    } else {
        gameObject().SetActive(false);
    }
}

}  // namespace dw
