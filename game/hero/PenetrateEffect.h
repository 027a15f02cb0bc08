#pragma once

#include "game/hero/TimedPoolEffect.h"

namespace dw {

// On the pooled slash mark shown at a penetrating side shot.
class PenetrateEffect : public TimedPoolEffect {
public:
    static constexpr double kSeconds = 1;

    PenetrateEffect() : TimedPoolEffect(kSeconds) {}
};

}  // namespace dw
