#pragma once

#include "game/progression/AcquireEffect.h"

namespace dw {

// Amethysts from an ore vein, each from a random point near the origin.
class AmethystOreAcquireEffect final : public AcquireEffect {
public:
    void DoEffect() override;
};

}  // namespace dw
