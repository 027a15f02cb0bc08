#pragma once

#include "game/progression/PriceData.h"

namespace dw {

// The price table of health: as the attack table but for the start of the
// second band, 60 jewels.
class PlayerHpPriceData final : public PriceData {
public:
    PlayerHpPriceData();

protected:
    JewerlyPrices CalculateJewrlyPrice(int lv) const override;
    int CalculateGoldPrice(int lv) const override;
};

}  // namespace dw
