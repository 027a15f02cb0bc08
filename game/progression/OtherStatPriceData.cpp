/*
 * Level 0 gets the fixed unlock prices, and every other level goes to the band and linear rules of
 * PriceData, fed with the table in the constructor.
 */
#include "game/progression/OtherStatPriceData.h"

namespace dw {
namespace {

// What unlocking a stat (raising it from level 0) costs.
constexpr PriceData::JewerlyPrices kUnlockJewerlyPrices{10, 10, 0, 0, 0};
constexpr int kUnlockGoldPrice = 3000;

}  // namespace

OtherStatPriceData::OtherStatPriceData()
    : PriceData({{{{1, 26, 51}}, {{6, 31, 56}}, {{11, 36, 61}}, {{16, 41, 66}}, {{21, 46, 71}}}},
                10, {3, 30, 100}, {3, 5, 5}, 500) {}

// Level 6 costs 3 + 5 x 3 = 18 of the first kind and 3 of the second.
PriceData::JewerlyPrices OtherStatPriceData::CalculateJewrlyPrice(int lv) const {
    return lv == 0 ? kUnlockJewerlyPrices : BandPrices(lv);
}

int OtherStatPriceData::CalculateGoldPrice(int lv) const {
    return lv == 0 ? kUnlockGoldPrice : LinearGoldPrice(lv);
}

}  // namespace dw
