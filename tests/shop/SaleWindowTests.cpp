#include <gtest/gtest.h>

#include <string>

#include "game/shop/CashShopSaleTimer.h"
#include "tests/shop/ShopRig.h"

namespace {

using dw::CashShopSaleTimer;
using dw::GameTag;
using dw::testing::ShopRig;
using InApp = GameTag::InApp;

struct Moment {
    int h, m, s;
    bool inside;
    const char* remain;  // the countdown inside the window
};

// The window's edges: the flag, the badge and the countdown after the tick,
// and which product a press on a regular bag and on its twin buys.
TEST(SaleWindow, EdgesOfTheWindowDecideWhatAPressBuys) {
    const Moment moments[] = {
        {18, 59, 59, false, ""},       {19, 0, 0, true, "3:00:00"}, {20, 30, 0, true, "1:30:00"},
        {21, 59, 59, true, "0:00:01"}, {22, 0, 0, false, ""},       {10, 0, 0, false, ""},
    };
    for (const Moment& m : moments) {
        SCOPED_TRACE(std::to_string(m.h) + ":" + std::to_string(m.m) + ":" + std::to_string(m.s));
        ShopRig rig;
        rig.SetLocalTime(m.h, m.m, m.s);
        rig.Launch();
        // Back to the moment itself: the clock ran on through the start.
        rig.SetLocalTime(m.h, m.m, m.s);
        auto& timer = *CashShopSaleTimer::instance;
        timer.Tick(timer.LocalNow());
        EXPECT_EQ(timer.isSaleTime(), m.inside);
        EXPECT_EQ(timer.saleButton->activeSelf(), m.inside);
        if (m.inside) {
            EXPECT_EQ(timer.remainTimeText->text(), m.remain);
        }

        // The twin pressed outside the window does nothing at all.
        rig.Product(InApp::SaleRubyBag).Buy();
        rig.runtime.RunFrames(1);
        EXPECT_EQ(rig.store->dialogOpen(), m.inside);
        if (m.inside) {
            rig.store->PressCancel();
            rig.runtime.RunFrames(2);
        }
        // The regular bag sells itself outside, its twin inside.
        rig.SetLocalTime(m.h, m.m, m.s);
        rig.BuyAndConfirm(InApp::RubyBag);
        ASSERT_EQ(rig.store->ledger().entries().size(), 1u);
        EXPECT_EQ(rig.store->ledger().entries()[0].productId,
                  m.inside ? "dunewarden_saleRuby_bag" : "dunewarden_ruby_bag");
        EXPECT_EQ(rig.Attributed(m.inside ? "Dunewarden_Buy_SaleRuby" : "Dunewarden_Buy_Ruby"), 1);
    }
}

// The first tick applies the state the shop starts in; later ticks follow
// the clock both ways.
TEST(SaleWindow, ClockMovedIntoAndOutOfTheWindow) {
    ShopRig rig;
    rig.SetLocalTime(10, 0, 0);
    rig.Launch();
    auto& timer = *CashShopSaleTimer::instance;
    EXPECT_FALSE(timer.isSaleTime());
    EXPECT_FALSE(timer.saleButton->activeSelf());
    rig.SetLocalTime(20, 0, 0);
    rig.runtime.RunSeconds(1.05);
    EXPECT_TRUE(timer.isSaleTime());
    EXPECT_TRUE(timer.saleButton->activeSelf());
    rig.SetLocalTime(18, 0, 0);
    rig.runtime.RunSeconds(1.05);
    EXPECT_FALSE(timer.isSaleTime());
    EXPECT_FALSE(timer.saleButton->activeSelf());
}

TEST(SaleWindow, RemainingTimeText) {
    using std::chrono::seconds;
    EXPECT_EQ(CashShopSaleTimer::RemainText(seconds(3 * 3600)), "3:00:00");
    EXPECT_EQ(CashShopSaleTimer::RemainText(seconds(1)), "0:00:01");
    EXPECT_EQ(CashShopSaleTimer::RemainText(seconds(3600 + 61)), "1:01:01");
    EXPECT_EQ(CashShopSaleTimer::RemainText(seconds(-5)), "0:00:00");
    // Whole days stay in the hours.
    EXPECT_EQ(CashShopSaleTimer::RemainText(seconds(26 * 3600 + 5)), "26:00:05");
}

}  // namespace
