/*
 * Turns a level into prices from the table a derived class passes to the constructor. The public
 * getters call the derived Calculate methods, which pick when to use the two helpers here. Both
 * helpers compute in 64 bits and narrow to int only at the end, so a huge level gives the int
 * limit instead of an overflow.
 */
#include "game/progression/PriceData.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <utility>

namespace dw {
namespace {

int Clamped(std::int64_t value) {
    if (value > std::numeric_limits<int>::max()) {
        return std::numeric_limits<int>::max();
    }
    if (value < std::numeric_limits<int>::min()) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(value);
}

}  // namespace

PriceData::PriceData(std::array<PriceStartData, 5> starts, int availableCount,
                     std::vector<int> startPrices, std::vector<int> risingPrices, int goldPrice)
    : priceStartData_(std::move(starts)),
      availableCount_(availableCount),
      startJewerlyPrices_(std::move(startPrices)),
      risingJewerlyPrices_(std::move(risingPrices)),
      startGoldPrice_(goldPrice) {}

PriceData::JewerlyPrices PriceData::BandPrices(int lv) const {
    JewerlyPrices prices{};
    // A kind with no band around lv keeps the price 0.
    for (std::size_t kind = 0; kind < prices.size(); ++kind) {
        std::int64_t sum = 0;
        const std::vector<int>& bands = priceStartData_[kind].data;
        // A band without a price of its own would be a broken table: such
        // bands are left out rather than read past the price lists.
        const std::size_t count =
            std::min({bands.size(), startJewerlyPrices_.size(), risingJewerlyPrices_.size()});
        for (std::size_t band = 0; band < count; ++band) {
            const std::int64_t first = bands[band];
            // The upper end is exclusive: a band starting at 1 with 20 levels covers 1 to 20.
            // Bands of one kind that overlapped would add up.
            if (first <= lv && lv < first + availableCount_) {
                sum += startJewerlyPrices_[band] +
                       (static_cast<std::int64_t>(lv) - first) * risingJewerlyPrices_[band];
            }
        }
        prices[kind] = Clamped(sum);
    }
    return prices;
}

int PriceData::LinearGoldPrice(int lv) const {
    // The level is widened before the multiplication, as the product of two ints could overflow.
    return Clamped(static_cast<std::int64_t>(lv) * startGoldPrice_);
}

}  // namespace dw
