// The cash shop's frame and its three tabs on the real lobby: the daily
// reset, the tab switch, the free claims with their draws and labels, the
// prices inside and outside the sale window, and the label formats.
#include <gtest/gtest.h>

#include <chrono>
#include <clocale>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Random.h"
#include "game/progression/SavedDate.h"
#include "game/shell/EsmPlayer.h"
#include "game/shop/CashShopManager.h"
#include "game/shop/CashShopUIManager.h"
#include "game/shop/Diamond1Shop.h"
#include "game/shop/JewerlyShopManager.h"
#include "game/shop/JewerlyShopUIManager.h"
#include "game/shop/MoneyShopManager.h"
#include "game/shop/MoneyShopUIManager.h"
#include "game/shop/PackShopManager.h"
#include "game/shop/PackShopUIManager.h"
#include "game/shop/ShopLabels.h"
#include "tests/shop/ShopRig.h"

namespace {

using namespace std::chrono;
using dw::CashShopManager;
using dw::CashShopUIManager;
using dw::Diamond1Shop;
using dw::GameTag;
using dw::MoneyShopManager;
using dw::MoneyShopUIManager;
using dw::PackShopManager;
using dw::PackShopUIManager;
using dw::SavedDate;
using dw::testing::ShopRig;
using InApp = GameTag::InApp;

// A label whose object is gone gives a text no label would show, so the comparison fails with a
// readable message and nothing is read through a dead reference.
std::string TextOf(const engine::Ref<engine::Text>& label) {
    return label ? label.Get()->text() : std::string("<gone>");
}

// Reads the object's own flag only, so a view counts as shown even if one of its parents is
// hidden.
bool Shown(const engine::Ref<engine::GameObject>& object) {
    return object && object.Get()->activeSelf();
}

// Looked up anew at each call, so it follows the rig launched last. It can be used only after a
// launch.
dw::Shop& FreeDiamonds() {
    return *MoneyShopManager::instance->shops[0];
}

dw::Shop& FreeJewelBox() {
    return *PackShopManager::instance->shops[2];
}

int Diamonds() {
    return dw::Inventory::totalMoney[static_cast<std::size_t>(GameTag::Money::Diamond)];
}

// Adds up all kinds, because the tests check how many jewels a box gives and not which ones.
int Jewels() {
    int sum = 0;
    for (int j : dw::Inventory::totalJewerly) {
        sum += j;
    }
    return sum;
}

// Warnings and errors logged while it lives.
class LogCapture {
public:
    LogCapture() {
        // The sink set before is kept, to be put back at the end. The new one holds a pointer to
        // this object, which therefore must stay where it is as long as the sink is in use.
        previous_ = engine::Log::SetSink(
            [this](engine::LogLevel level, std::string_view, std::string_view m) {
                if (level >= engine::LogLevel::Warning) {
                    // The message is copied because the view is only good during the call.
                    lines.emplace_back(m);
                }
            });
    }
    // Captures have to end in the reverse order of their start, otherwise an older sink would be
    // put back over a newer one.
    ~LogCapture() { engine::Log::SetSink(std::move(previous_)); }
    // A copy would restore the earlier sink a second time, while the installed one would still
    // write to the first object.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    bool Has(std::string_view part) const {
        for (const auto& l : lines) {
            if (l.find(part) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
    std::vector<std::string> lines;

private:
    engine::Log::Sink previous_;
};

// --- The free diamonds' draw -------------------------------------------------

TEST(FreeDiamondDraw, AmountGrowsWithTheClaimAndMostlyComesFromTheLowerHalf) {
    struct Case {
        int k;
        double band;    // the 0..99 draw: below 90 picks the lower half
        double amount;  // the amount's draw, clamped into its half
        int low, high, expected;
    };
    // With base limits 5 and 20, claim k draws from 5k up to but not including 21k, and the upper
    // half starts at 21k / 2 rounded down. For k = 2 the range is 10 to 41, split into 10 to 20
    // and 21 to 41. A band of 89 with an amount of 99 is therefore held at 20, and a band of 90
    // with an amount of 0 is raised to 21.
    const Case cases[] = {
        {1, 0, 0, 5, 21, 5},     {1, 89, 99, 5, 21, 9},   {1, 90, 0, 5, 21, 10},
        {1, 99, 99, 5, 21, 20},  {2, 0, 0, 10, 42, 10},   {2, 89, 99, 10, 42, 20},
        {2, 90, 0, 10, 42, 21},  {2, 99, 99, 10, 42, 41}, {3, 0, 0, 15, 63, 15},
        {3, 89, 99, 15, 63, 30}, {3, 90, 0, 15, 63, 31},  {3, 99, 99, 15, 63, 62},
    };
    engine::Runtime rt({});
    for (const Case& c : cases) {
        SCOPED_TRACE("k " + std::to_string(c.k) + " band " + std::to_string(c.band));
        const double draws[] = {c.band, c.amount};
        // The order matters: DrawAmount takes the band first and the amount second.
        engine::Random::Source().Script(draws);
        const Diamond1Shop::Draw d = Diamond1Shop::DrawAmount(c.k, 5, 20);
        EXPECT_EQ(d.low, c.low);
        EXPECT_EQ(d.high, c.high);
        EXPECT_EQ(d.amount, c.expected);
    }
    // Unscripted, every amount stays inside the range and nine in ten come
    // from the lower half.
    int lower = 0;
    // 2000 draws should give about 1800 from the lower half. The tolerance of 60 is more than four
    // standard deviations, so chance alone will hardly ever fail the test.
    constexpr int kDraws = 2000;
    for (int i = 0; i < kDraws; ++i) {
        const Diamond1Shop::Draw d = Diamond1Shop::DrawAmount(2, 5, 20);
        ASSERT_GE(d.amount, 10);
        ASSERT_LT(d.amount, 42);
        // For k = 2 the upper half begins at 21.
        lower += d.amount < 21 ? 1 : 0;
    }
    EXPECT_NEAR(lower, kDraws * 0.9, kDraws * 0.03);
}

// --- Label formats -----------------------------------------------------------

TEST(ShopLabelFormats, PricesPrintInvariantWhateverTheLocale) {
    struct Case {
        // A plain function pointer lets the three formats share one table.
        std::string (*format)(float);
        float price;
        const char* expected;
    };
    // DollarPrice keeps seven significant digits and drops trailing zeros: 1234567.9 is rounded to
    // 1234568, and ten million, with eight digits, switches to exponent form. DollarPriceN2 prints
    // two decimals and groups the thousands.
    const Case cases[] = {
        {dw::DollarPrice, 2.99f, "$2.99"},         {dw::DollarPrice, 15.99f, "$15.99"},
        {dw::DollarPrice, 12.99f, "$12.99"},       {dw::DollarPrice, 5.0f, "$5"},
        {dw::DollarPrice, 1234567.9f, "$1234568"}, {dw::DollarPrice, 1.0e7f, "$1E+07"},
        {dw::DollarPriceShortest, 4.9f, "$4.9"},   {dw::DollarPriceShortest, 2.99f, "$2.99"},
        {dw::DollarPriceN2, 2.99f, "$2.99"},       {dw::DollarPriceN2, 1.99f, "$1.99"},
        {dw::DollarPriceN2, 3.0f, "$3.00"},        {dw::DollarPriceN2, 1234.5f, "$1,234.50"},
    };
    // A host whose numbers use a decimal comma, where one is installed.
    const std::string before = std::setlocale(LC_ALL, nullptr);
    // setlocale returns null for a locale that is not installed and changes nothing, so the loop
    // stops at the first one that works. With none installed the formats are simply checked in the
    // current locale.
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8"}) {
        if (std::setlocale(LC_ALL, name) != nullptr) {
            break;
        }
    }
    // The results are collected first and compared later, so that no failure message is built
    // while the foreign locale is active.
    std::vector<std::string> shown;
    for (const Case& c : cases) {
        shown.push_back(c.format(c.price));
    }
    // The old name was copied into a string because later setlocale calls may overwrite the text
    // the first one returned.
    std::setlocale(LC_ALL, before.c_str());
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(shown[i], cases[i].expected) << cases[i].price;
    }
}

// --- The tabs on the lobby ---------------------------------------------------

class CashShopTabs : public ::testing::Test {
protected:
    void Launch(int hour = 10) {
        // The clock is set before the launch, so the shop already starts at the chosen hour.
        rig.SetLocalTime(hour, 0, 0);
        rig.Launch();
        // The ad network has its first video ready.
        rig.runtime.RunSeconds(ShopRig::kAdLoad + 0.3);
    }
    // These accessors read the static instance at each call and need a launched rig. Tests that
    // start a rig of their own reach the managers directly instead.
    CashShopManager& frame() { return *CashShopManager::instance; }
    CashShopUIManager& frameUi() { return *CashShopUIManager::instance; }
    MoneyShopUIManager& moneyUi() { return *MoneyShopUIManager::instance; }
    PackShopUIManager& packUi() { return *PackShopUIManager::instance; }
    dw::JewerlyShopUIManager& jewelUi() { return *dw::JewerlyShopUIManager::instance; }

    // Built for each test but launched only on request, so preferences can still be written before
    // the shop loads them.
    ShopRig rig;
};

TEST_F(CashShopTabs, OpeningShowsThePackTabAndTheTabsSwitchViewsAndLooks) {
    dw::Inventory::totalJewerly = {};
    Launch();
    frame().OpenCashShopPanel();
    EXPECT_TRUE(Shown(frameUi().cashShopPanel));
    struct Step {
        // Null in the first row, which checks the state straight after opening, before any tab is
        // clicked.
        void (CashShopManager::*click)();
        int shown;  // 0 pack, 1 jewel, 2 money
    };
    const Step steps[] = {{nullptr, 0},
                          {&CashShopManager::ClickJewerlyTab, 1},
                          {&CashShopManager::ClickMoneyTab, 2},
                          {&CashShopManager::ClickPackTab, 0}};
    for (const Step& s : steps) {
        if (s.click != nullptr) {
            (frame().*s.click)();
        }
        const engine::Ref<engine::GameObject> views[] = {
            frameUi().packScrollView, frameUi().jewerlyScrollView, frameUi().moneyScrollView};
        const engine::Ref<engine::Image> tabs[] = {
            frameUi().packTabImage, frameUi().jewerlyTabImage, frameUi().moneyTabImage};
        // Each view and tab is checked, not just the chosen one, so a switch that leaves the old
        // view open fails as well.
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE("shown " + std::to_string(s.shown) + ", view " + std::to_string(i));
            EXPECT_EQ(Shown(views[i]), i == s.shown);
            EXPECT_EQ(tabs[i]->sprite(), i == s.shown ? "TabSelected" : "Tab");
        }
    }
    // The day check runs while the panel is open, and the close ends it.
    EXPECT_TRUE(frame().IsRoutineRunning("RunAdRewardTimer"));
    frame().CloseCashShopPanel();
    EXPECT_FALSE(frame().IsRoutineRunning("RunAdRewardTimer"));
}

TEST_F(CashShopTabs, FreeDiamondLabelsFollowTheClaimsAndAClaimPastTheThirdGrantsNothing) {
    // With ads removed, a claim pays out inside Buy without a video, which is why the gain can be
    // read right after the call.
    engine::PlayerPrefs::SetBool("NoAds", true);
    Launch();
    struct Row {
        const char* price;
        const char* reward;
        int fontSize;
    };
    // The label shows the base range of 5 to 20 multiplied by the number of the coming claim, so
    // the third one promises 15 to 60.
    const Row rows[] = {{"3/3", "5~20", 42}, {"2/3", "10~40", 42}, {"1/3", "15~60", 42}};
    for (int claim = 0; claim < 3; ++claim) {
        SCOPED_TRACE("claim " + std::to_string(claim));
        EXPECT_EQ(TextOf(moneyUi().diamond1_PriceText), rows[claim].price);
        EXPECT_EQ(TextOf(moneyUi().diamond1_rewardText), rows[claim].reward);
        EXPECT_EQ(moneyUi().diamond1_PriceText->fontSize, rows[claim].fontSize);
        const int before = Diamonds();
        // The same k that the draw uses: the second claim has to give at least 10 and fewer than
        // 42 diamonds.
        const int k = claim + 1;
        MoneyShopManager::instance->Buy(0);
        EXPECT_GE(Diamonds() - before, 5 * k);
        EXPECT_LT(Diamonds() - before, 21 * k);
        // The claims left are stored, not those made: 2, 1 and 0 after the three rounds. The
        // default of -1 tells a missing key from a real 0.
        EXPECT_EQ(engine::PlayerPrefs::GetInt("Diamond1AdCount", -1), 2 - claim);
    }
    EXPECT_EQ(moneyUi().diamond1_PriceText->fontSize, 34) << "the countdown's size";
    // With all claims used, the reward label goes back to the range of a first claim.
    EXPECT_EQ(TextOf(moneyUi().diamond1_rewardText), "5~20");

    // A press with nothing left only sounds the fail; a reward arriving
    // late grants nothing and keeps the count at 0.
    LogCapture log;
    const int before = Diamonds();
    MoneyShopManager::instance->Buy(0);
    // Calls the shop directly and not through Buy, so it is the shop's own check of the count that
    // has to hold the reward back.
    FreeDiamonds().GiveReward(true);
    EXPECT_EQ(Diamonds(), before);
    EXPECT_EQ(FreeDiamonds().price(), 0);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Diamond1AdCount", -1), 0);
    EXPECT_TRUE(log.Has("no claims left"));
}

TEST_F(CashShopTabs, FreeJewelBoxIsPaidByAWatchedVideoOnly) {
    // This launch also waits for the ad to load, without which there would be no video to show.
    Launch();
    const int jewels = Jewels();
    PackShopManager::instance->Buy(2);
    EXPECT_TRUE(rig.ads->isShowing());
    // For the free items, price() holds the number of claims left and not an amount of money.
    EXPECT_EQ(FreeJewelBox().price(), 3) << "nothing is granted before the video ends";
    // Runs just past the length of the video, since the reward comes only with its end.
    rig.runtime.RunSeconds(ShopRig::kAdShow + 0.2);
    EXPECT_FALSE(rig.ads->isShowing());
    EXPECT_EQ(FreeJewelBox().price(), 2);
    EXPECT_GE(Jewels() - jewels, 10);
    EXPECT_LE(Jewels() - jewels, 19);
    EXPECT_EQ(TextOf(packUi().jewerlyBoxCountText), "2/3");
    EXPECT_EQ(engine::PlayerPrefs::GetInt("JewerlyBoxAdCount", -1), 2);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("rvWatchCount", -1), 1);
    EXPECT_EQ(rig.Attributed("Dunewarden_ADS_Watch_RV"), 1);
}

TEST_F(CashShopTabs, StoredClaimCountsOutsideTheirRangeReadAsTheNearest) {
    struct Case {
        int stored;
        float read;
    };
    // The readable range is 0 to 3: -4 is raised to 0, 9 is lowered to 3, and both ends stay as
    // they are.
    const Case cases[] = {{-4, 0}, {0, 0}, {2, 2}, {3, 3}, {9, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // The rig is created before the counts are written, so that they are in place when its
        // launch reads them.
        ShopRig fresh;
        engine::PlayerPrefs::SetInt("Diamond1AdCount", c.stored);
        engine::PlayerPrefs::SetInt("JewerlyBoxAdCount", c.stored);
        LogCapture log;
        fresh.Launch(false);
        EXPECT_EQ(MoneyShopManager::instance->shops[0]->price(), c.read);
        EXPECT_EQ(PackShopManager::instance->shops[2]->price(), c.read);
        // A warning that names the key is expected just when the stored count had to be corrected,
        // so valid counts must load silently.
        EXPECT_EQ(log.Has("Diamond1AdCount"), c.stored < 0 || c.stored > 3);
    }
}

TEST_F(CashShopTabs, SaleWindowSwitchesTheMoneyAndJewelTabsPrices) {
    struct Case {
        int hour, minute;
        bool inside;
        const char* diamond2;  // the 350-diamond pack's price label
        const char* ruby;      // the ruby bag's price label
        const char* gemPack1;  // gem pack 1's price label
    };
    // One time lies before the evening sale and one inside it. Each of the three packs listed here
    // costs one dollar less during the sale.
    const Case cases[] = {
        {18, 59, false, "$2.99", "$2.99", "$5.99"},
        {20, 0, true, "$1.99", "$1.99", "$4.99"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.hour) + ":" + std::to_string(c.minute));
        ShopRig fresh;
        fresh.SetLocalTime(c.hour, c.minute, 0);
        fresh.Launch(false);
        auto& money = *MoneyShopUIManager::instance;
        auto& jewels = *dw::JewerlyShopUIManager::instance;
        EXPECT_EQ(TextOf(money.diamond2_PriceText), c.diamond2);
        EXPECT_EQ(TextOf(jewels.rubyBundle_priceText), c.ruby);
        EXPECT_EQ(TextOf(jewels.jewerlyPack1_priceText), c.gemPack1);
        // Inside, the shown sale labels hold the regular prices.
        for (const auto& label : money.salePrice) {
            EXPECT_EQ(Shown(label), c.inside);
        }
        for (const auto& label : jewels.salePrice) {
            EXPECT_EQ(Shown(label), c.inside);
        }
        if (c.inside) {
            EXPECT_EQ(TextOf(money.diamond2_salePriceText), "$2.99");
            EXPECT_EQ(TextOf(jewels.rubyBundle_salePriceText), "$2.99");
            EXPECT_EQ(TextOf(jewels.jewerlyPack1_salePriceText), "$5.99");
        }
        // The sale changes prices only, and the reward is the same in both cases.
        EXPECT_EQ(TextOf(jewels.jewerlyPack2_opalRewardText), "250");
        EXPECT_EQ(TextOf(money.diamond5_PriceText), c.inside ? "$12.99" : "$15.99");
    }
}

// --- The daily reset ---------------------------------------------------------

sys_seconds LocalDate(int y, unsigned m, unsigned d, int hour, int minute = 0, int second = 0) {
    // Puts the moment together from calendar parts without any zone shift, so the digits in the
    // table are the ones the shop compares.
    return sys_days{year{y} / month{m} / day{d}} + hours(hour) + minutes(minute) + seconds(second);
}

TEST_F(CashShopTabs, DailyResetComparesTheWholeLocalDate) {
    struct Case {
        sys_seconds savedAt;
        sys_seconds now;
        bool resets;
    };
    // The first two cases share the day of the month, and the second also the month, so comparing
    // only part of the date would miss the reset. The last two show that midnight counts and not
    // the time passed: one second is enough across it, while almost 24 hours within one day are
    // not.
    const Case cases[] = {
        {LocalDate(2026, 3, 5, 10), LocalDate(2026, 4, 5, 10), true},
        {LocalDate(2025, 12, 27, 10), LocalDate(2026, 12, 27, 10), true},
        {LocalDate(2026, 12, 26, 23, 59, 59), LocalDate(2026, 12, 27, 0), true},
        {LocalDate(2026, 12, 27, 0), LocalDate(2026, 12, 27, 23, 59, 59), false},
    };
    for (const Case& c : cases) {
        const SavedDate saved = SavedDate::FromUtc(c.savedAt);
        SCOPED_TRACE(saved.ToText());
        ShopRig fresh;
        fresh.runtime.deviceClock().Set(c.now, 0);
        engine::PlayerPrefs::SetString("PreAdRewardTime", saved.ToText());
        engine::PlayerPrefs::SetInt("Diamond1AdCount", 1);
        engine::PlayerPrefs::SetInt("JewerlyBoxAdCount", 0);
        fresh.Launch(false);
        // Opening the panel is what compares the saved date with today.
        CashShopManager::instance->OpenCashShopPanel();
        const SavedDate written = CashShopManager::ReadTimestamp("PreAdRewardTime", SavedDate());
        // The date is written again only with a reset. On the same day the saved one has to stay
        // exactly as it was.
        EXPECT_EQ(written == saved, !c.resets);
        // A reset refills the count to 3, while on the same day the stored 1 is kept.
        EXPECT_EQ(FreeDiamonds().price(), c.resets ? 3 : 1);
        EXPECT_EQ(FreeJewelBox().price(), c.resets ? 3 : 0);
        if (c.resets) {
            EXPECT_EQ(TextOf(MoneyShopUIManager::instance->diamond1_PriceText), "3/3");
            EXPECT_EQ(TextOf(PackShopUIManager::instance->jewerlyBoxCountText), "3/3");
        }
    }
}

TEST_F(CashShopTabs, ShopOpenAcrossMidnightResetsOnceWithinASecond) {
    // One second before midnight, so that the date changes while the panel is open.
    rig.runtime.deviceClock().Set(sys_days{year{2026} / 12 / 27} + 23h + 59min + 59s, 0);
    rig.Launch(false);
    // No date saved: the opening takes now and writes nothing.
    frame().OpenCashShopPanel();
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("PreAdRewardTime"));
    // Lowered from the full count, as a reset to 3 could not be seen otherwise.
    FreeDiamonds().SetPrice(1);
    rig.runtime.RunSeconds(0.5);
    EXPECT_EQ(FreeDiamonds().price(), 1);
    // The first half second ends before midnight. These 1.1 seconds carry the clock past it and
    // leave the running check time to notice.
    rig.runtime.RunSeconds(1.1);
    EXPECT_EQ(FreeDiamonds().price(), 3);
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("PreAdRewardTime"));
    // Set to a value other than 3 again, so that a second reset on the same day would show.
    FreeDiamonds().SetPrice(2);
    rig.runtime.RunSeconds(3);
    EXPECT_EQ(FreeDiamonds().price(), 2) << "one reset a day";
}

TEST_F(CashShopTabs, SavedDateThatIsNoNumberCountsAsNeverSavedAndIsRewritten) {
    // No number at all, a number with letters after it, and one with 23 digits that is too large
    // for 64 bits.
    for (const char* bad : {"yesterday", "12abc", "99999999999999999999999"}) {
        SCOPED_TRACE(bad);
        ShopRig fresh;
        fresh.SetLocalTime(12, 0, 0);
        engine::PlayerPrefs::SetString("PreAdRewardTime", bad);
        engine::PlayerPrefs::SetInt("Diamond1AdCount", 1);
        LogCapture log;
        fresh.Launch(false);
        CashShopManager::instance->OpenCashShopPanel();
        EXPECT_TRUE(log.Has("PreAdRewardTime"));
        const auto text = engine::PlayerPrefs::GetString("PreAdRewardTime", "");
        // The text is parsed back to show that the unreadable value was replaced by a real date,
        // and the next check requires that date to be today's. A date that is missing altogether
        // is treated differently: opening the shop then writes nothing.
        const auto date = SavedDate::Parse(text, 0);
        ASSERT_TRUE(date.has_value()) << text;
        EXPECT_TRUE(CashShopManager::SameLocalDate(*date, SavedDate::Now(), 0));
        EXPECT_EQ(FreeDiamonds().price(), 1) << "never saved: no reset";
    }
}

// --- The pack tab -------------------------------------------------------------

TEST_F(CashShopTabs, OneTimePackButtonTurnsOffWhenBoughtAndStaysOffAfterARestart) {
    Launch();
    frame().OpenCashShopPanel();
    EXPECT_TRUE(packUi().starterPackBuyButton->interactable());
    EXPECT_EQ(TextOf(packUi().starterPack_originPriceText), "$4.9");
    EXPECT_EQ(TextOf(packUi().starterPack_priceText), "$2.99");
    rig.BuyAndConfirm(InApp::StarterPack);
    EXPECT_FALSE(packUi().starterPackBuyButton->interactable());
    // Buying one pack must not turn off the button of another.
    EXPECT_TRUE(packUi().noAdsPackBuyButton->interactable());

    ShopRig again;
    // The second rig stands for the restarted app. Its purchase flag is written by hand and not
    // carried over from the first rig.
    engine::PlayerPrefs::SetBool("StarterPackBuy", true);
    again.Launch(false);
    EXPECT_FALSE(PackShopUIManager::instance->starterPackBuyButton->interactable());
    EXPECT_TRUE(PackShopUIManager::instance->noAdsPackBuyButton->interactable());
}

TEST_F(CashShopTabs, HeldBuyButtonsShowThePressedLookAndDropTheirPrice) {
    Launch();
    struct Case {
        const char* tab;
        // The lambdas capture nothing, so they convert to plain function pointers, and they look
        // up their manager when called, after the launch.
        void (*change)(int, bool);
        engine::Ref<engine::Image> (*button)(int);
        engine::Ref<engine::RectTransform> (*price)(int);
        int slot;
        // The height the price returns to on release. It is 2.2 for the pack slot used here and 0
        // for the other two, so a release that always went back to 0 would fail.
        float releasedY;
    };
    const Case cases[] = {
        {"pack", [](int i, bool on) { PackShopManager::instance->ChangeBuyButton(i, on); },
         [](int i) { return PackShopUIManager::instance->buyButtons[i]; },
         [](int i) { return PackShopUIManager::instance->priceTextRt[i]; }, 5, 2.2f},
        {"money", [](int i, bool on) { MoneyShopManager::instance->ChangeBuyButton(i, on); },
         [](int i) { return MoneyShopUIManager::instance->buyButtons[i]; },
         [](int i) { return MoneyShopUIManager::instance->priceTextRt[i]; }, 0, 0},
        {"jewel", [](int i, bool on) { dw::JewerlyShopManager::instance->ChangeBuyButton(i, on); },
         [](int i) { return dw::JewerlyShopUIManager::instance->buyButtons[i]; },
         [](int i) { return dw::JewerlyShopUIManager::instance->priceTextRt[i]; }, 6, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        c.change(c.slot, true);
        EXPECT_EQ(c.button(c.slot)->sprite(), "BuyButtonPressed");
        EXPECT_FLOAT_EQ(c.price(c.slot)->transform().localPosition().y, -1);
        // The release is checked on the same slot, because both the picture and the height of the
        // price have to come back.
        c.change(c.slot, false);
        EXPECT_EQ(c.button(c.slot)->sprite(), "BuyButton");
        EXPECT_FLOAT_EQ(c.price(c.slot)->transform().localPosition().y, c.releasedY);
    }
}

}  // namespace
