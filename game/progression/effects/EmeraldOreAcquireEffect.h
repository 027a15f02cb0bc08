#pragma once

#include "game/progression/AcquireEffect.h"

namespace dw {

// Emeralds from an ore vein, each from a random point near the origin.
class EmeraldOreAcquireEffect final : public AcquireEffect {
public:
    void DoEffect() override;
};

}  // namespace dw
