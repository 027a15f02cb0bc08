// The real program's cash shop, driven by taps: the panel opens on the pack
// tab, each tab's products are bought (store answers scripted) or claimed
// through rewarded videos, the third free diamonds start the cooldown's
// countdown, and the device clock moved three hours on gives the claims
// back.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "tests/app/BinaryRun.h"

namespace {

using dw::testing::BinaryRun;

// A video: the tap, its five seconds, and the next one loading.
constexpr const char* kVideo = "wait 6.5\n";

std::string ShopScript() {
    std::string s =
        "pref set Tutorial bool true\n"
        "pref set TotalDiamond int 200\n"
        "clock 2026-12-27T10:00:00+00:00\n"
        "until-scene 1\n"
        "wait 1\n"
        "tap TitleManager::TapToStart\n"
        "wait 2.5\n"
        "tap CashShopButton\n"
        "wait 1\n"
        "dump {dir}/open.json\n"
        // The pack tab: the starter pack through the store, a relic box for
        // diamonds, the free jewel box through a video.
        "store success\n"
        "tap BuyStarterPack\n"
        "wait 1\n"
        "tap BuyRelicBoxShop\n"
        "wait 0.5\n"
        "tap BuyJewerlyBoxShop\n";
    s += kVideo;
    s += "dump {dir}/pack.json\n"
         "tap JewerlyTab\n"
         "wait 0.5\n"
         "store success\n"
         "tap BuyGemPack2\n"
         "wait 1\n"
         "dump {dir}/jewels.json\n"
         "tap MoneyTab\n"
         "wait 0.5\n"
         "store success\n"
         "tap BuyDiamond3\n"
         "wait 1\n"
         "tap BuyGold1Shop\n"
         "wait 0.5\n"
         "dump {dir}/money.json\n"
         "tap BuyDiamond1Shop\n";
    s += kVideo;
    s += "tap BuyDiamond1Shop\n";
    s += kVideo;
    s += "dump {dir}/two.json\n"
         "tap BuyDiamond1Shop\n"
         "wait 5.2\n"
         "dump {dir}/three.json\n"
         "wait 2\n"
         "dump {dir}/counting.json\n"
         "tap BuyDiamond1Shop\n"
         "wait 1\n"
         "dump {dir}/spent.json\n"
         "clock 2026-12-27T13:01:00+00:00\n"
         "wait 1.5\n"
         "dump {dir}/restored.json\n"
         "quit\n";
    return s;
}

int Total(const nlohmann::json& dump, const char* kind) {
    return dump["wallet"][kind].get<int>();
}

TEST(CashShopRun, EveryTabSellsByTapsAndTheFreeDiamondsComeBackAfterTheirCooldown) {
    BinaryRun run;
    ASSERT_EQ(run.RunScript(ShopScript()), 0) << run.Errors();
    EXPECT_EQ(run.GameErrors().find("[error]"), std::string::npos) << run.GameErrors();

    const auto open = run.Dump("open");
    const auto& shop = open["cashShop"];
    EXPECT_EQ(shop["open"], true);
    EXPECT_EQ(shop["tab"], "pack");
    EXPECT_EQ(shop["labels"][1], "200") << "the diamond label counted up on opening";
    EXPECT_EQ(shop["pack"]["starterPack"]["price"], "$2.99");
    EXPECT_EQ(shop["pack"]["starterPack"]["originPrice"], "$4.9");
    EXPECT_EQ(shop["pack"]["jewerlyBox"]["text"], "3/3");
    EXPECT_EQ(shop["pack"]["goldKeyBundle"]["reward"], "5+1");
    EXPECT_EQ(shop["money"]["diamond1"]["text"], "3/3");

    // Starter pack (220 diamonds, 160 rubies, 105 emeralds), a relic box
    // for 100 diamonds, one free jewel box of 10 to 19 jewels.
    const auto pack = run.Dump("pack");
    EXPECT_EQ(Total(pack, "diamond"), 200 + 220 - 100);
    EXPECT_EQ(pack["prefs"]["RelicBoxCount"], 1);
    EXPECT_EQ(pack["cashShop"]["pack"]["starterPack"]["buyable"], false);
    EXPECT_EQ(pack["cashShop"]["soldOut"][0], true);
    EXPECT_EQ(pack["cashShop"]["claims"]["jewerlyBox"], 2);
    EXPECT_EQ(pack["cashShop"]["pack"]["jewerlyBox"]["text"], "2/3");
    const int jewels = Total(pack, "ruby") + Total(pack, "emerald") + Total(pack, "sapphire") +
                       Total(pack, "amethyst") + Total(pack, "opal");
    EXPECT_GE(jewels, 1 + 160 + 105 + 10);
    EXPECT_LE(jewels, 1 + 160 + 105 + 19);
    EXPECT_EQ(pack["prefs"]["rvWatchCount"], 1);

    const auto bought = run.Dump("jewels");
    EXPECT_EQ(bought["cashShop"]["tab"], "jewerly");
    EXPECT_EQ(bought["cashShop"]["jewels"]["gemPack2"]["price"], "$5.99");
    EXPECT_EQ(bought["cashShop"]["jewels"]["rubyBag"]["price"], "$2.99");
    EXPECT_EQ(bought["cashShop"]["jewels"]["rubyBag"]["saleShown"], false);
    EXPECT_EQ(Total(bought, "opal") - Total(pack, "opal"), 250);
    EXPECT_EQ(Total(bought, "amethyst") - Total(pack, "amethyst"), 265);

    // 520 diamonds for real money, 5000 gold for 50 diamonds.
    const auto money = run.Dump("money");
    EXPECT_EQ(money["cashShop"]["tab"], "money");
    EXPECT_EQ(money["cashShop"]["money"]["diamond3"]["price"], "$3.99");
    EXPECT_EQ(Total(money, "diamond"), Total(pack, "diamond") + 520 - 50);
    EXPECT_EQ(Total(money, "gold") - Total(bought, "gold"), 5000);

    const auto two = run.Dump("two");
    EXPECT_EQ(two["cashShop"]["claims"]["diamond1"], 1);
    EXPECT_EQ(two["cashShop"]["money"]["diamond1"]["text"], "1/3");
    EXPECT_EQ(two["cashShop"]["money"]["diamond1"]["reward"], "15~60");
    const int freeTwo = Total(two, "diamond") - Total(money, "diamond");
    EXPECT_GE(freeTwo, 5 + 10);
    EXPECT_LE(freeTwo, 20 + 41);

    // The third claim: the countdown from the full three hours.
    const auto three = run.Dump("three");
    EXPECT_EQ(three["cashShop"]["claims"]["diamond1"], 0);
    EXPECT_EQ(three["prefs"]["Diamond1AdCount"], 0);
    EXPECT_TRUE(three["prefs"].contains("diamondNextTime"));
    EXPECT_EQ(three["cashShop"]["money"]["diamond1"]["text"], "3:00:00");
    EXPECT_EQ(three["cashShop"]["money"]["diamond1"]["reward"], "5~20");
    const auto counting = run.Dump("counting");
    // Two seconds on, counted down by two or three (whole seconds of a
    // clock that runs on between the ticks).
    const std::string counted = counting["cashShop"]["money"]["diamond1"]["text"];
    EXPECT_TRUE(counted == "2:59:58" || counted == "2:59:57") << counted;
    EXPECT_EQ(counting["shopTimer"]["diamond1"]["running"], true);

    // Nothing is left to claim: no video, no diamonds.
    const auto spent = run.Dump("spent");
    EXPECT_EQ(Total(spent, "diamond"), Total(three, "diamond"));
    // One video for the jewel box and three for the diamonds.
    EXPECT_EQ(spent["prefs"]["rvWatchCount"], 4) << "no claim, no video";

    const auto restored = run.Dump("restored");
    EXPECT_EQ(restored["cashShop"]["claims"]["diamond1"], 3);
    EXPECT_EQ(restored["prefs"]["Diamond1AdCount"], 3);
    EXPECT_FALSE(restored["prefs"].contains("diamondNextTime"));
    EXPECT_EQ(restored["cashShop"]["money"]["diamond1"]["text"], "3/3");
    EXPECT_EQ(restored["cashShop"]["money"]["diamond1"]["reward"], "5~20");
}

}  // namespace
