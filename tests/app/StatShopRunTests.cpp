#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "tests/app/BinaryRun.h"
#include "tests/shell/CommaDecimalLocale.h"

namespace {

using nlohmann::json;

std::string Script() {
    std::ifstream in(std::string(DW_SOURCE_DIR) + "/tests/app/scripts/stat_shop_buys.txt");
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class StatShopRun : public ::testing::Test, protected dw::testing::BinaryRun {};

const char* const kLevelKeys[] = {"PlayerStrengthLv", "PlayerHealthLv",    "PlayerPowerLv",
                                  "AttackPetLv",      "PlayerRedPotionLv", "PlayerMatchlessLv"};

// The headless program under a comma-decimal locale buys every upgrade
// once: each level key rises by one, the wallet falls by exactly the
// tables' prices, the shop shows those prices with dot decimals, the hero
// and the pet change their looks at the tenth levels, and the next stage
// starts with the stronger hero.
TEST_F(StatShopRun, EveryUpgradeBoughtOnceThroughTheShopsControls) {
    dw::test::CommaDecimalLocale german;
    ASSERT_TRUE(german.active()) << "no comma-decimal locale could be made";
    ASSERT_EQ(RunScript(Script()), 0) << Errors();
    EXPECT_EQ(GameErrors().find("[error]"), std::string::npos) << Errors();

    const json lobby = Dump("lobby");
    const json opened = Dump("opened");
    const json bought = Dump("bought");
    const json closed = Dump("closed");
    const json stage = Dump("stage");
    for (const json* d : {&lobby, &opened, &bought, &closed, &stage}) {
        ASSERT_FALSE(d->is_discarded());
    }
    EXPECT_EQ(lobby["topMoney"], (json{{"gold", "100000"}, {"diamond", "25"}}));
    EXPECT_FALSE(lobby["statShop"]["open"]);
    EXPECT_TRUE(lobby["statShop"]["lobbyPet"]["shown"]) << "level 9 brings the pet to the lobby";
    EXPECT_EQ(lobby["statShop"]["lobbyPet"]["sprites"][0], "AttackPetHead0");

    // The prices of raising each level by one, as the shop shows them.
    const json& rows = opened["statShop"]["rows"];
    ASSERT_TRUE(opened["statShop"]["open"]);
    ASSERT_EQ(rows.size(), 6u);
    auto slots = [](std::vector<std::pair<std::string, std::string>> shown) {
        json out = json::array();
        for (const auto& [sprite, count] : shown) {
            out.push_back(json::array({sprite, count}));
        }
        return out;
    };
    const std::vector<json> prices = {
        slots({{"Ruby", "9"}}),                         // strength 9: 900 gold
        slots({{"Ruby", "19"}, {"Emerald", "9"}}),      // health 19: 1900
        slots({{"Emerald", "19"}, {"Sapphire", "9"}}),  // power 29: 2900
        slots({{"Ruby", "27"}, {"Emerald", "12"}}),     // attack pet 9: 4500
        slots({{"Ruby", "10"}, {"Emerald", "10"}}),     // red potion 0: 3000
        slots({{"Ruby", "12"}}),                        // invincibility 4: 2000
    };
    const std::vector<std::string> golds = {"900", "1900", "2900", "4500", "3000", "2000"};
    for (std::size_t r = 0; r < 6; ++r) {
        EXPECT_EQ(rows[r]["jewels"], prices[r]) << rows[r]["name"];
        EXPECT_EQ(rows[r]["gold"], golds[r]) << rows[r]["name"];
        EXPECT_TRUE(rows[r]["buyable"]) << rows[r]["name"];
    }
    EXPECT_EQ(rows[4]["covered"], true);
    EXPECT_EQ(rows[5]["stat"], "5.00");
    EXPECT_EQ(opened["statShop"]["jewels"], (json{"1000", "1000", "1000", "1000", "1000"}));

    // Each level key one higher, the wallet lower by exactly the prices.
    const json& before = lobby["prefs"];
    const json& after = bought["prefs"];
    for (const char* key : kLevelKeys) {
        EXPECT_EQ(after[key].get<int>(), before[key].get<int>() + 1) << key;
    }
    EXPECT_EQ(before["TotalGold"].get<int>() - after["TotalGold"].get<int>(), 15200);
    EXPECT_EQ(before["TotalRuby"].get<int>() - after["TotalRuby"].get<int>(), 77);
    EXPECT_EQ(before["TotalEmerald"].get<int>() - after["TotalEmerald"].get<int>(), 50);
    EXPECT_EQ(before["TotalSapphire"].get<int>() - after["TotalSapphire"].get<int>(), 9);
    EXPECT_EQ(after["TotalAmethyst"], 1000);
    EXPECT_EQ(after["TotalOpal"], 1000);
    EXPECT_EQ(after["TotalDiamond"], 25);
    EXPECT_EQ(bought["topMoney"]["gold"], "84800") << "the top bar counted down";
    EXPECT_EQ(bought["statShop"]["jewels"], (json{"923", "950", "991", "1000", "1000"}));
    const json& now = bought["statShop"]["rows"];
    EXPECT_EQ(now[0]["level"], "10");
    EXPECT_EQ(now[4]["covered"], false);
    EXPECT_EQ(now[5]["stat"], "5.50");

    // Looks of the tenth levels: the shovel, the armour and the weapon of
    // the next set, and the pet's.
    const json& was = lobby["statShop"]["lobbyHero"];
    const json& is = bought["statShop"]["lobbyHero"];
    EXPECT_EQ(was[4], "HeroShovel0");
    EXPECT_EQ(is[4], "HeroShovel1");
    EXPECT_EQ(was[0], "HeroHead1");
    EXPECT_EQ(is[0], "HeroHead2");
    EXPECT_EQ(was[6], "HeroWeapon2");
    EXPECT_EQ(is[6], "HeroWeapon3");
    EXPECT_TRUE(bought["statShop"]["lobbyPet"]["shown"]);
    EXPECT_EQ(bought["statShop"]["lobbyPet"]["sprites"][0], "AttackPetHead1");

    // Each upgrade reported to analytics with its new level.
    std::vector<std::string> upgrades;
    std::ifstream events(Dir() / "data" / "sdk_events.jsonl");
    for (std::string line; std::getline(events, line);) {
        const json event = json::parse(line, nullptr, false);
        if (!event.is_discarded() && event.value("sdk", "") == "analytics" &&
            event.value("action", "") == "_Character") {
            upgrades.push_back(event.value("label", ""));
        }
    }
    EXPECT_EQ(upgrades, (std::vector<std::string>{"_ShovelLv\"10\"", "_AmorLv\"20\"",
                                                  "_WeaponLv\"30\"", "_AttackPetLv\"10\"",
                                                  "_RedPotionLv\"1\"", "_BluePotionLv\"5\""}));

    EXPECT_FALSE(closed["statShop"]["open"]);
    ASSERT_EQ(stage["scene"], 2);
    // Health level 20: 100 + 10 x 20 x 1.5 ^ 2.
    EXPECT_EQ(stage["hero"]["fullHealth"], 550.0);
}

}  // namespace
