#pragma once

#include "game/progression/AcquireEffect.h"

namespace dw {

// A relic box flies from the origin.
class RewardBoxAcquireEffect final : public AcquireEffect {
public:
    void DoEffect() override;
};

}  // namespace dw
