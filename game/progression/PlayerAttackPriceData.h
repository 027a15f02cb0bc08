#pragma once

#include "game/progression/PriceData.h"

namespace dw {

// The price table of strength and power: bands of 20 levels, each jewel
// kind starting at 1 and rising by 1 in its first band, at 30 and rising by
// 3 in its second; 100 gold a level.
class PlayerAttackPriceData final : public PriceData {
public:
    PlayerAttackPriceData();

protected:
    JewerlyPrices CalculateJewrlyPrice(int lv) const override;
    int CalculateGoldPrice(int lv) const override;
};

}  // namespace dw
