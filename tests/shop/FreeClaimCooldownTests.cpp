// The free diamonds' and the free jewel box's cooldowns on the real lobby:
// a table of saved next times, claims left and clock moves, with the label
// each tab shows and what stays saved.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

#include "game/progression/SavedDate.h"
#include "game/shop/CashShopManager.h"
#include "game/shop/CashShopSaleTimer.h"
#include "game/shop/MoneyShopManager.h"
#include "game/shop/MoneyShopUIManager.h"
#include "game/shop/PackShopManager.h"
#include "game/shop/PackShopUIManager.h"
#include "game/shop/ShopTimer.h"
#include "tests/shop/ShopRig.h"

namespace {

using namespace std::chrono;
using dw::SavedDate;
using dw::ShopTimer;
using dw::testing::ShopRig;

// One of the two cooldowns, as the test reaches it.
struct Row {
    const char* name;
    const char* claimsKey;
    const char* nextTimeKey;
    seconds (*remain)();
    const engine::Ref<engine::Text>& (*label)();
    dw::Shop& (*product)();
};

const Row kRows[] = {
    {"free diamonds", "Diamond1AdCount", "diamondNextTime",
     [] { return ShopTimer::diamondRemainTime; },
     []() -> const engine::Ref<engine::Text>& {
         return dw::MoneyShopUIManager::instance->diamond1_PriceText;
     },
     []() -> dw::Shop& { return *dw::MoneyShopManager::instance->shops[0]; }},
    {"jewel box", "JewerlyBoxAdCount", "jewerlyBoxNextTime",
     [] { return ShopTimer::jewerlyBoxRemainTime; },
     []() -> const engine::Ref<engine::Text>& {
         return dw::PackShopUIManager::instance->jewerlyBoxCountText;
     },
     []() -> dw::Shop& { return *dw::PackShopManager::instance->shops[2]; }},
};

// A countdown label shows `remain` or the remaining time of the tick
// before (its own tick and the cooldown's run a second apart, each
// truncating to whole seconds).
bool ShownWithin(const std::string& shown, seconds remain) {
    for (int lag = 0; lag <= 2; ++lag) {
        if (shown == dw::CashShopSaleTimer::RemainText(remain + seconds(lag))) {
            return true;
        }
    }
    return false;
}

// The saved next time, from the launch's clock.
struct Saved {
    std::optional<minutes> offset;  // none: no key
    const char* text = nullptr;     // a text in place of a date
};

struct Case {
    const char* what;
    Saved saved;
    int claims;
    minutes clockMove;  // after the launch, then a tick
    // What the tab shows and the cooldown publishes after the move: the
    // claims as "n/3", or a countdown of about `remain` seconds.
    const char* claimsLabel;
    int remain;
    // The key afterwards: gone, or about the launch plus `keyAt`.
    std::optional<minutes> keyAt;
};

const Case kCases[] = {
    {"running toward its saved moment", {minutes(60)}, 0, minutes(0), nullptr, 3600, minutes(60)},
    {"its moment passes with the lobby open",
     {minutes(60)},
     0,
     minutes(61),
     "3/3",
     0,
     std::nullopt},
    {"its moment passed while the app was closed",
     {minutes(-10)},
     0,
     minutes(0),
     "3/3",
     0,
     std::nullopt},
    {"a saved moment beyond the cooldown",
     {minutes(600)},
     0,
     minutes(0),
     nullptr,
     3 * 3600,
     minutes(180)},
    {"a saved text that is no date",
     {std::nullopt, "soon"},
     0,
     minutes(0),
     nullptr,
     3 * 3600,
     minutes(180)},
    {"no key with the claims used up", {}, 0, minutes(0), nullptr, 3 * 3600, minutes(180)},
    {"claims left: no cooldown runs", {minutes(60)}, 2, minutes(0), "2/3", 0, minutes(60)},
    // Four hours left would be more than the cooldown: it counts from now.
    {"the clock set back three hours",
     {minutes(60)},
     0,
     minutes(-180),
     nullptr,
     3 * 3600,
     minutes(0)},
};

TEST(FreeClaimCooldowns, TableOfSavedTimesClaimsAndClockMoves) {
    const sys_seconds launch = sys_days{year{2026} / 12 / 27} + hours(10);
    for (const Row& row : kRows) {
        for (const Case& c : kCases) {
            SCOPED_TRACE(std::string(row.name) + ": " + c.what);
            ShopRig rig;
            rig.runtime.deviceClock().Set(launch, 0);
            engine::PlayerPrefs::SetInt(row.claimsKey, c.claims);
            if (c.saved.offset) {
                SavedDate::FromUtc(launch + *c.saved.offset).Save(row.nextTimeKey);
            } else if (c.saved.text != nullptr) {
                engine::PlayerPrefs::SetString(row.nextTimeKey, c.saved.text);
            }
            ShopTimer::diamondRemainTime = seconds(0);
            ShopTimer::jewerlyBoxRemainTime = seconds(0);
            rig.Launch(false);
            // The pack tab is filled when the shop opens.
            dw::CashShopManager::instance->OpenCashShopPanel();
            const sys_seconds moved = launch + c.clockMove;
            rig.runtime.deviceClock().Set(moved, 0);
            // A tick of the cooldown, then one of the label.
            rig.runtime.RunSeconds(2.05);

            const std::string shown = row.label()->text();
            if (c.claimsLabel != nullptr) {
                EXPECT_EQ(shown, c.claimsLabel);
                EXPECT_EQ(row.product().price(), c.claims == 0 ? 3 : c.claims);
            } else {
                EXPECT_EQ(row.product().price(), 0);
                const seconds remain = row.remain();
                EXPECT_LE(remain.count(), c.remain);
                EXPECT_GE(remain.count(), c.remain - 3);
                // The label reads the remaining time once a second, so it may
                // show the one of the tick before.
                EXPECT_TRUE(ShownWithin(shown, remain))
                    << shown << " for " << remain.count() << " s";
            }
            const std::string key = engine::PlayerPrefs::GetString(row.nextTimeKey, "");
            if (!c.keyAt) {
                EXPECT_FALSE(engine::PlayerPrefs::HasKey(row.nextTimeKey)) << key;
                continue;
            }
            const std::optional<SavedDate> at = SavedDate::Parse(key, 0);
            ASSERT_TRUE(at.has_value()) << key;
            const auto expected = SavedDate::FromUtc(launch + *c.keyAt);
            const auto off = duration_cast<seconds>(*at - expected);
            EXPECT_LE(std::abs(off.count()), 3) << key;
        }
    }
}

// The last claim starts the full cooldown before the grant returns; three
// hours on the claims are back, the tab refilled and the key gone.
TEST(FreeClaimCooldowns, LastClaimCountsDownFromTheFullCooldownAndThreeHoursOnRestores) {
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.name);
        ShopRig rig;
        const sys_seconds launch = sys_days{year{2026} / 12 / 27} + hours(10);
        rig.runtime.deviceClock().Set(launch, 0);
        engine::PlayerPrefs::SetBool("NoAds", true);
        engine::PlayerPrefs::SetInt(row.claimsKey, 1);
        rig.Launch(false);
        dw::CashShopManager::instance->OpenCashShopPanel();
        EXPECT_EQ(row.label()->text(), "1/3");
        row.product().Buy();
        EXPECT_EQ(row.product().price(), 0);
        EXPECT_EQ(row.remain(), hours(3));
        EXPECT_EQ(row.label()->text(), "3:00:00");
        EXPECT_TRUE(engine::PlayerPrefs::HasKey(row.nextTimeKey));
        rig.runtime.RunSeconds(2.05);
        EXPECT_GE(row.remain().count(), 3 * 3600 - 3);
        EXPECT_LT(row.remain().count(), 3 * 3600);
        EXPECT_TRUE(ShownWithin(row.label()->text(), row.remain())) << row.label()->text();
        rig.runtime.deviceClock().Set(launch + hours(3) + seconds(5), 0);
        rig.runtime.RunSeconds(1.05);
        EXPECT_EQ(row.product().price(), 3);
        EXPECT_EQ(engine::PlayerPrefs::GetInt(row.claimsKey, -1), 3);
        EXPECT_EQ(row.label()->text(), "3/3");
        EXPECT_FALSE(engine::PlayerPrefs::HasKey(row.nextTimeKey));
    }
}

}  // namespace
