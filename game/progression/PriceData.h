#pragma once

#include <array>
#include <vector>

#include "game/progression/PriceStartData.h"

namespace dw {

// A price table of the stat shop: what raising a stat from level lv to
// lv + 1 costs in each of the five jewels and in gold. Each jewel kind asks
// for jewels only inside its own bands of `availableCount` levels: the
// price at a band's first level is startJewerlyPrices[band], and each
// further level of the band adds risingJewerlyPrices[band]. The bands of
// the kinds are staggered, so a level asks for one or two kinds. Gold is
// lv x startGoldPrice. The fields are set by the tables' constructors and
// never change afterwards.
class PriceData {
public:
    virtual ~PriceData() = default;

    // One price per jewel kind, in GameTag::Jewerly order.
    using JewerlyPrices = std::array<int, 5>;

    JewerlyPrices GetJewerlyPrices(int lv) const { return CalculateJewrlyPrice(lv); }
    int GetGoldPrice(int lv) const { return CalculateGoldPrice(lv); }

    const std::array<PriceStartData, 5>& priceStartData() const { return priceStartData_; }
    int availableCount() const { return availableCount_; }
    const std::vector<int>& startJewerlyPrices() const { return startJewerlyPrices_; }
    const std::vector<int>& risingJewerlyPrices() const { return risingJewerlyPrices_; }
    int startGoldPrice() const { return startGoldPrice_; }

protected:
    PriceData(std::array<PriceStartData, 5> starts, int availableCount,
              std::vector<int> startPrices, std::vector<int> risingPrices, int goldPrice);

    virtual JewerlyPrices CalculateJewrlyPrice(int lv) const = 0;
    virtual int CalculateGoldPrice(int lv) const = 0;

    // The band rule above, for every kind.
    JewerlyPrices BandPrices(int lv) const;
    // lv x startGoldPrice, held at the int limits.
    int LinearGoldPrice(int lv) const;

private:
    std::array<PriceStartData, 5> priceStartData_;
    int availableCount_;
    std::vector<int> startJewerlyPrices_;
    std::vector<int> risingJewerlyPrices_;
    int startGoldPrice_;
};

}  // namespace dw
