#pragma once

#include "game/progression/Relic.h"

namespace dw {

// Relic 4, GoldEarning: gold from dug soil up by effectValue per cent; capped at 20.
class Relic4 final : public Relic {
public:
    Relic4();

    bool Upgrade() override;
    void Init() override;
    void SetData() override;
};

}  // namespace dw
