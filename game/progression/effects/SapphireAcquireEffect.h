#pragma once

#include "game/progression/AcquireEffect.h"

namespace dw {

// Sapphires fly from the origin.
class SapphireAcquireEffect final : public AcquireEffect {
public:
    void DoEffect() override;
};

}  // namespace dw
