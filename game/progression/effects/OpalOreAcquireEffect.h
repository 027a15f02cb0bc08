#pragma once

#include "game/progression/AcquireEffect.h"

namespace dw {

// Opals from an ore vein, each from a random point near the origin.
class OpalOreAcquireEffect final : public AcquireEffect {
public:
    void DoEffect() override;
};

}  // namespace dw
