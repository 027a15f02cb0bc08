#pragma once

#include "game/progression/AcquireEffect.h"

namespace dw {

// Rubies fly from the origin.
class RubyAcquireEffect final : public AcquireEffect {
public:
    void DoEffect() override;
};

}  // namespace dw
