#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace dw {

// The heal pet of the HealPet relic: each broken soil cell of a staged map
// gives it a 4 in 100 chance to heal a share of the hero's full health. It is
// hidden without the relic.
class HealPet : public engine::Component {
public:
    inline static engine::Ref<HealPet> instance;

    // Scene data: the pet's own object.
    engine::Ref<engine::GameObject> healPet;

    // The heal roll; draws nothing without the relic.
    void DoHeal();

    void Awake() override;
};

}  // namespace dw
