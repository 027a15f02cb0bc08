#pragma once

#include "game/progression/AcquireEffect.h"

namespace dw {

// A heap of gold: each coin starts at a random point near the origin.
class BigGoldAcquireEffect final : public AcquireEffect {
public:
    void DoEffect() override;
};

}  // namespace dw
