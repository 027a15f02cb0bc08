#pragma once

#include "game/progression/AcquireEffect.h"

namespace dw {

// A stone plate: drawn larger and flying slower than the other pick-ups, so
// the bag pulse after it waits longer too.
class StonePlateAcquireEffect final : public AcquireEffect {
public:
    static constexpr float kMoveDuration = 2.0f;

    void DoEffect() override;
};

}  // namespace dw
