#pragma once

#include "game/progression/AcquireEffect.h"

namespace dw {

// A map paper flies from the origin.
class MapPaperAcquireEffect final : public AcquireEffect {
public:
    void DoEffect() override;
};

}  // namespace dw
