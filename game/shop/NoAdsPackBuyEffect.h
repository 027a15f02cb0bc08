#pragma once

#include "engine/Ref.h"
#include "engine/Transform.h"
#include "game/shop/FlyingBuyEffect.h"

namespace dw {

// The ad-free pack's effect: its picture rises from the centre while the
// diamond and gold icons fly.
class NoAdsPackBuyEffect : public FlyingBuyEffect {
public:
    static constexpr float kRise = 3;

    // Scene data.
    engine::Ref<engine::Transform> noAdsImageTr;

    void DoEffect() override;
};

}  // namespace dw
