#pragma once

#include "game/progression/AcquireEffect.h"

namespace dw {

// Diamonds fly from the origin.
class DiamondAcquireEffect final : public AcquireEffect {
public:
    void DoEffect() override;
};

}  // namespace dw
