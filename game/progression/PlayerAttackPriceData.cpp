/*
 * Applies the plain band and linear rules at every level: level 15 costs 15 of the first jewel, 5
 * of the second and 1500 gold.
 */
#include "game/progression/PlayerAttackPriceData.h"

namespace dw {

PlayerAttackPriceData::PlayerAttackPriceData()
    : PriceData({{{{1, 51}}, {{11, 61}}, {{21, 71}}, {{31, 81}}, {{41, 91}}}}, 20, {1, 30}, {1, 3},
                100) {}

PriceData::JewerlyPrices PlayerAttackPriceData::CalculateJewrlyPrice(int lv) const {
    return BandPrices(lv);
}

int PlayerAttackPriceData::CalculateGoldPrice(int lv) const {
    return LinearGoldPrice(lv);
}

}  // namespace dw
