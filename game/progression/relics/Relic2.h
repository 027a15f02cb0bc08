#pragma once

#include "game/progression/Relic.h"

namespace dw {

// Relic 2, PowerUp: attack power up by effectValue per cent.
class Relic2 final : public Relic {
public:
    Relic2();

    bool Upgrade() override;
    void Init() override;
    void SetData() override;
};

}  // namespace dw
