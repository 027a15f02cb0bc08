/*
 * Tracks the daily sale window and switches the prices, the sale button and the countdown label
 * with it. Start sets the flag to the opposite of the current state and launches RunTimer, which
 * feeds the local time to Tick once a second. Tick switches things only when the flag and the
 * clock disagree, but refreshes the label on each tick inside the window. Other shop code reads
 * the flag through SaleTimeNow.
 */
#include "game/shop/CashShopSaleTimer.h"

#include <cstdio>

#include "engine/DeviceClock.h"
#include "engine/Runtime.h"
#include "engine/Singleton.h"
#include "game/shop/JewerlyShopManager.h"
#include "game/shop/MoneyShopManager.h"

namespace dw {
namespace {

// The money and jewel tabs switch their prices with the window.
void ShowSalePrices(bool value) {
    if (MoneyShopManager* money = MoneyShopManager::instance.Get()) {
        money->ShowSalePrice(value);
    }
    if (JewerlyShopManager* jewels = JewerlyShopManager::instance.Get()) {
        jewels->ShowSalePrice(value);
    }
}

int HourOf(CashShopSaleTimer::LocalSeconds t) {
    // Subtracting the day's midnight leaves the time of day, and the cast drops the minutes:
    // 21:59:59 gives 21.
    const auto day = std::chrono::floor<std::chrono::days>(t);
    return static_cast<int>(std::chrono::duration_cast<std::chrono::hours>(t - day).count());
}

}  // namespace

void CashShopSaleTimer::Awake() {
    engine::singleton::ClaimFirst(instance, *this);
}

void CashShopSaleTimer::Start() {
    // The first tick always changes the state: it enters the window inside
    // it and leaves it outside, so the shop shows the state it starts in.
    isSaleTime_ = !IsSaleHour(HourOf(LocalNow()));
    StartRoutine("RunTimer", RunTimer());
}

CashShopSaleTimer::LocalSeconds CashShopSaleTimer::LocalNow() const {
    const engine::DeviceClock& clock = runtime().deviceClock();
    // The offset is already folded into the result, so it must not be treated as UTC or shifted
    // again.
    return std::chrono::floor<std::chrono::seconds>(clock.NowUtc()) +
           std::chrono::minutes(clock.UtcOffsetMinutes());
}

std::string CashShopSaleTimer::RemainText(std::chrono::seconds remaining) {
    const long long total = remaining.count() < 0 ? 0 : remaining.count();
    char text[32];
    // 3725 seconds print as 1:02:05; the hours are not padded.
    std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", total / 3600, total / 60 % 60,
                  total % 60);
    return text;
}

void CashShopSaleTimer::Tick(LocalSeconds now) {
    if (IsSaleHour(HourOf(now))) {
        if (!isSaleTime_) {
            // Set ahead of the price switch, so that code asking SaleTimeNow during it gets the
            // new state.
            isSaleTime_ = true;
            ShowSalePrices(true);
            // Midnight of the current day plus 22 hours; entering at 19:00:00 makes the first
            // label 3:00:00.
            endTime = std::chrono::floor<std::chrono::days>(now) + std::chrono::hours(endHour);
            if (engine::GameObject* button = saleButton.Get()) {
                button->SetActive(true);
            }
        }
        if (engine::Text* label = remainTimeText.Get()) {
            label->SetText(RemainText(endTime - now));
        }
    } else if (isSaleTime_) {
        isSaleTime_ = false;
        ShowSalePrices(false);
        if (engine::GameObject* button = saleButton.Get()) {
            button->SetActive(false);
        }
    }
}

engine::Routine CashShopSaleTimer::RunTimer() {
    while (true) {
        Tick(LocalNow());
        co_await engine::WaitForSeconds(1);
    }
}

}  // namespace dw
