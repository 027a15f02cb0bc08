#pragma once

#include "game/progression/AcquireEffect.h"

namespace dw {

// Amethysts fly from the origin.
class AmethystAcquireEffect final : public AcquireEffect {
public:
    void DoEffect() override;
};

}  // namespace dw
