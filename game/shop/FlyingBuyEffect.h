#pragma once

#include <vector>

#include "game/shop/BuyEffect.h"

namespace dw {

// The flying-icon effects of the bundles, bags, diamonds and gold: which
// currency panel each icon group flies to is scene data, read through the
// effect manager's panel getters when the effect is first enabled.
class FlyingBuyEffect : public BuyEffect {
public:
    enum class Panel { Gold, Diamond, Ruby, Emerald, Sapphire, Amethyst, Opal };

    // Scene data: one panel per icon group, in group order.
    std::vector<Panel> targets;

    void InitOnce() override;
    void DoEffect() override { FlyIcons(); }
};

}  // namespace dw
