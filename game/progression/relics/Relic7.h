#pragma once

#include "game/progression/Relic.h"

namespace dw {

// Relic 7, TimeReward: owning it shows the lobby's idle reward; the level is the reward per step.
// Has no effect value.
class Relic7 final : public Relic {
public:
    Relic7();

    bool Upgrade() override;
    void Init() override;
    void SetData() override;
};

}  // namespace dw
