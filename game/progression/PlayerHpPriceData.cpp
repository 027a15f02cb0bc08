/*
 * Applies the plain band and linear rules at every level: level 55 costs 72 of the first jewel, 15
 * of the fifth and 5500 gold.
 */
#include "game/progression/PlayerHpPriceData.h"

namespace dw {

PlayerHpPriceData::PlayerHpPriceData()
    : PriceData({{{{1, 51}}, {{11, 61}}, {{21, 71}}, {{31, 81}}, {{41, 91}}}}, 20, {1, 60}, {1, 3},
                100) {}

PriceData::JewerlyPrices PlayerHpPriceData::CalculateJewrlyPrice(int lv) const {
    return BandPrices(lv);
}

int PlayerHpPriceData::CalculateGoldPrice(int lv) const {
    return LinearGoldPrice(lv);
}

}  // namespace dw
