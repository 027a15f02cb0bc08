#pragma once

#include "engine/Component.h"
#include "engine/ParticleSystem.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace dw {

// The pooled burst where a pet bullet hits; it returns itself to its pool
// once its particles are gone.
class AttackPetHitEffect : public engine::Component {
public:
    // Scene data.
    engine::Ref<engine::ParticleSystem> ps;

    engine::Routine DoEffect();

    void OnEnable() override;
};

}  // namespace dw
