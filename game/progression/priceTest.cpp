/*
 * Joins the attack table's prices for one level into a single debug line, so a developer can read
 * them in the log.
 */
#include "game/progression/priceTest.h"

#include <string>

#include "engine/Log.h"
#include "game/progression/PlayerAttackPriceData.h"
#include "game/progression/PlayerHpPriceData.h"

namespace dw {

priceTest::priceTest()
    : data{std::make_unique<PlayerAttackPriceData>(), std::make_unique<PlayerHpPriceData>()} {}

void priceTest::Test1() const {
    std::string line;
    for (const int price : data[0]->GetJewerlyPrices(lv)) {
        // Prices 10 and 20 would give "10,20,".
        line += std::to_string(price) + ",";
    }
    engine::Log::Debug("shop", line);
}

}  // namespace dw
