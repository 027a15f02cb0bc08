#pragma once

#include <array>
#include <memory>

#include "engine/Component.h"
#include "game/progression/PriceData.h"

namespace dw {

// A developer's probe of the price tables, in no scene of the game: it
// makes an attack and a health table when created, and Test1 logs the
// attack table's five jewel prices at `lv`, each followed by a comma.
class priceTest : public engine::Component {
public:
    priceTest();

    // [0] the attack table, [1] the health table.
    std::array<std::unique_ptr<PriceData>, 2> data;
    int lv = 1;

    void Test1() const;
};

}  // namespace dw
