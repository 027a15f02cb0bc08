#pragma once

#include "game/progression/AcquireEffect.h"

namespace dw {

// A gold box's loot, spread wider than a box's.
class GoldBoxAcquireEffect final : public AcquireEffect {
public:
    void DoEffect() override;
};

}  // namespace dw
