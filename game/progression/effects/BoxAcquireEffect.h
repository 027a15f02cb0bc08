#pragma once

#include "game/progression/AcquireEffect.h"

namespace dw {

// A box's loot: each piece starts at a random point near the origin.
class BoxAcquireEffect final : public AcquireEffect {
public:
    void DoEffect() override;
};

}  // namespace dw
