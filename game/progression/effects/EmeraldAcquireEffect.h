#pragma once

#include "game/progression/AcquireEffect.h"

namespace dw {

// Emeralds fly from the origin.
class EmeraldAcquireEffect final : public AcquireEffect {
public:
    void DoEffect() override;
};

}  // namespace dw
