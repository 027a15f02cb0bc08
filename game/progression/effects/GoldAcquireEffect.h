#pragma once

#include "game/progression/AcquireEffect.h"

namespace dw {

// Gold flies from the origin.
class GoldAcquireEffect final : public AcquireEffect {
public:
    void DoEffect() override;
};

}  // namespace dw
