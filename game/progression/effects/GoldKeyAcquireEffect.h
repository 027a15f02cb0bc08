#pragma once

#include "game/progression/AcquireEffect.h"

namespace dw {

// A gold key flies from the origin.
class GoldKeyAcquireEffect final : public AcquireEffect {
public:
    void DoEffect() override;
};

}  // namespace dw
