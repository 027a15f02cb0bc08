#pragma once

#include "game/hero/TimedPoolEffect.h"

namespace dw {

// On the pooled head-shot mark shown at an instant kill.
class HeadShotEffect : public TimedPoolEffect {
public:
    static constexpr double kSeconds = 2;

    HeadShotEffect() : TimedPoolEffect(kSeconds) {}
};

}  // namespace dw
