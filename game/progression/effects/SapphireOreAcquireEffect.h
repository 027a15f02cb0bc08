#pragma once

#include "game/progression/AcquireEffect.h"

namespace dw {

// Sapphires from an ore vein, each from a random point near the origin.
class SapphireOreAcquireEffect final : public AcquireEffect {
public:
    void DoEffect() override;
};

}  // namespace dw
