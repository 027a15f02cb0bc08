#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace dw {

// The relic shop's widgets. For now: the lobby's heal pet and the idle
// reward's button and object, which the shop shows once their relics are
// owned.
class RelicShopUIManager : public engine::Component {
public:
    // The first one created while none is alive.
    inline static engine::Ref<RelicShopUIManager> instance;

    engine::Ref<engine::GameObject> healPet;
    engine::Ref<engine::GameObject> timeRewardButton;
    engine::Ref<engine::GameObject> timeReward;

    void ShowHealPet(bool value);
    void ShowTimeReward(bool value);

    // Registers and hides the heal pet until the shop shows it.
    void Awake() override;
};

}  // namespace dw
