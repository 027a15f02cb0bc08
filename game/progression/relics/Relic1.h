#pragma once

#include "game/progression/Relic.h"

namespace dw {

// Relic 1, MaxHpRising: full health up by effectValue per cent.
class Relic1 final : public Relic {
public:
    Relic1();

    bool Upgrade() override;
    void Init() override;
    void SetData() override;
};

}  // namespace dw
