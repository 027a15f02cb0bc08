#pragma once

#include "game/shop/Shop.h"
#include "game/shop/StoreCatalogue.h"

namespace dw {

// A product paid at once with diamonds (gold, gold keys, a relic box): its
// row of the catalogue gives its price, goods, effect and success sound.
// With too few diamonds only the fail sound plays.
class DiamondPricedShop : public Shop {
public:
    // Scene data: the row of StoreCatalogue::DiamondRows.
    int item = 0;

    const StoreCatalogue::DiamondRow& row() const;

    void InitOnce() override;
    void Buy() override;
    bool Restore() override { return false; }
};

}  // namespace dw
