#pragma once

#include "game/progression/AcquireEffect.h"

namespace dw {

// Rubies from an ore vein, each from a random point near the origin.
class RubyOreAcquireEffect final : public AcquireEffect {
public:
    void DoEffect() override;
};

}  // namespace dw
