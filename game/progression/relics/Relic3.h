#pragma once

#include "game/progression/Relic.h"

namespace dw {

// Relic 3, WaterSpring: a spring's heal up by effectValue per cent.
class Relic3 final : public Relic {
public:
    Relic3();

    bool Upgrade() override;
    void Init() override;
    void SetData() override;
};

}  // namespace dw
