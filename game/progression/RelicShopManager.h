#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace dw {

// The lobby's relic shop. For now it holds only the two objects that follow
// from owned relics: the heal pet and the idle reward's button, shown through
// RelicShopUIManager. The relic table calls it when those relics level up;
// scenes without a shop simply have no instance.
class RelicShopManager : public engine::Component {
public:
    // The first one created while none is alive.
    inline static engine::Ref<RelicShopManager> instance;

    // Shows the heal pet when the HealPet relic is owned; never hides it.
    void ActivateHealPet();
    // Shows the idle reward's button when the TimeReward relic is owned;
    // never hides it.
    void ActivateTimeRewardTimer();

    // Registers, then shows what the owned relics call for. Must be created
    // after RelicStat and RelicShopUIManager.
    void Awake() override;
};

}  // namespace dw
