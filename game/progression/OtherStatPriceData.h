#pragma once

#include "game/progression/PriceData.h"

namespace dw {

// The price table of the attack pet, the red potion and invincibility:
// bands of 10 levels in three rounds; 500 gold a level. Level 0 (the stat is
// still locked) costs 10 rubies, 10 emeralds and 3000 gold, whatever the
// bands say.
class OtherStatPriceData final : public PriceData {
public:
    OtherStatPriceData();

protected:
    JewerlyPrices CalculateJewrlyPrice(int lv) const override;
    int CalculateGoldPrice(int lv) const override;
};

}  // namespace dw
