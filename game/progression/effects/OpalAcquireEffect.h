#pragma once

#include "game/progression/AcquireEffect.h"

namespace dw {

// Opals fly from the origin.
class OpalAcquireEffect final : public AcquireEffect {
public:
    void DoEffect() override;
};

}  // namespace dw
