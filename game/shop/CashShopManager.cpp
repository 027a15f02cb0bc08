/*
 * Runs the cash shop panel: opening, closing, tab switching and the daily reset of the free
 * claims. Opening loads the last reset date into preTime, fills the labels, picks the pack tab and
 * starts RunAdRewardTimer, which calls CheckDay once a second until closing stops it. CheckDay
 * compares local dates and, on a change, saves the new one and posts an event. The widgets, tabs,
 * sounds and event bus are singletons looked up at each use, and a missing one does not stop the
 * remaining steps.
 */
#include "game/shop/CashShopManager.h"

#include <chrono>
#include <optional>
#include <string>

#include "engine/DeviceClock.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Runtime.h"
#include "engine/Singleton.h"
#include "game/progression/Inventory.h"
#include "game/shell/EsmPlayer.h"
#include "game/shell/EventManager.h"
#include "game/shell/PopUpPanelEffect.h"
#include "game/shop/CashShopSaleTimer.h"
#include "game/shop/CashShopUIManager.h"
#include "game/shop/JewerlyShopManager.h"
#include "game/shop/MoneyShopManager.h"
#include "game/shop/PackShopManager.h"

namespace dw {
namespace {

constexpr std::string_view kChannel = "shop";

int UtcOffset() {
    return engine::Runtime::Current().deviceClock().UtcOffsetMinutes();
}

void PlayClick() {
    if (EsmPlayer* sounds = EsmPlayer::instance.Get()) {
        sounds->buttonClick();
    }
}

}  // namespace

void CashShopManager::Awake() {
    engine::singleton::ClaimFirst(instance, *this);
}

SavedDate CashShopManager::ReadTimestamp(std::string_view key, SavedDate defaultValue) {
    const StoredDate stored = SavedDate::Load(key);
    if (stored.damaged) {
        engine::Log::Warning(
            kChannel, "saved \"" + std::string(key) + "\" is no date; counted as never saved");
        // Replacing the bad text lets the next read find a valid date, so the warning is not
        // repeated.
        WriteTimestamp(key, defaultValue);
    }
    return stored.date.value_or(defaultValue);
}

void CashShopManager::WriteTimestamp(std::string_view key, SavedDate time) {
    time.Save(key);
}

bool CashShopManager::SameLocalDate(SavedDate a, SavedDate b, int utcOffsetMinutes) {
    using Day = std::chrono::duration<std::int64_t, std::ratio<86400>>;
    const TimeSpan offset = std::chrono::minutes(utcOffsetMinutes);
    const auto dayOf = [offset](SavedDate d) {
        // Adding the offset before rounding gives the local day: 23:30 UTC at an offset of 60
        // minutes is 00:30, already the next day. Floor, unlike integer division, also rounds
        // moments before the epoch down.
        return std::chrono::floor<Day>(TimeSpan(d.utcTicks()) + offset);
    };
    return dayOf(a) == dayOf(b);
}

void CashShopManager::OpenCashShopPanel() {
    // Must come before the routine starts, because CheckDay compares against preTime.
    preTime = ReadTimestamp(kPreAdRewardTimeKey, SavedDate::Now());
    CashShopUIManager* ui = CashShopUIManager::instance.Get();
    if (ui != nullptr) {
        ui->ShowCashShopPanel(true);
        for (int j = 0; j < static_cast<int>(GameTag::Jewerly::Count); ++j) {
            // The count starts from zero, not from the last shown value, so each opening replays
            // it in full.
            ui->SetJewelryTextWithAnim(0, Inventory::totalJewerly[static_cast<std::size_t>(j)],
                                       static_cast<GameTag::Jewerly>(j));
        }
        for (int m = 0; m < static_cast<int>(GameTag::Money::Count); ++m) {
            ui->SetGoldTextWithAnim(0, Inventory::totalMoney[static_cast<std::size_t>(m)],
                                    static_cast<GameTag::Money>(m));
        }
    }
    // Goes through the tab's click handler, so the widgets, the tab's data and the click sound are
    // the same as for a real press.
    ClickPackTab();
    if (EsmPlayer* sounds = EsmPlayer::instance.Get()) {
        sounds->DoPopUpSound();
    }
    StartRoutine("RunAdRewardTimer", RunAdRewardTimer());
}

void CashShopManager::CloseCashShopPanel() {
    if (PopUpPanelEffect* effect = popUpPanelEffect.Get()) {
        effect->DoCloseAnim();
    }
    if (EsmPlayer* sounds = EsmPlayer::instance.Get()) {
        sounds->DoPopUpXSound();
    }
    // Ends the day check along with any other routine running on this component.
    StopAllRoutines();
}

void CashShopManager::ChangeQuitButton(bool isOn) {
    if (CashShopUIManager* ui = CashShopUIManager::instance.Get()) {
        ui->SetQuitButtonImage(isOn);
    }
}

void CashShopManager::ClickPackTab() {
    if (CashShopUIManager* ui = CashShopUIManager::instance.Get()) {
        ui->ShowPackScrollView();
    }
    if (PackShopManager* tab = PackShopManager::instance.Get()) {
        tab->SetData();
    }
    PlayClick();
}

void CashShopManager::ClickJewerlyTab() {
    if (CashShopUIManager* ui = CashShopUIManager::instance.Get()) {
        ui->ShowJewerlyScrollView();
    }
    if (JewerlyShopManager* tab = JewerlyShopManager::instance.Get()) {
        tab->SetData(CashShopSaleTimer::SaleTimeNow());
    }
    PlayClick();
}

void CashShopManager::ClickMoneyTab() {
    if (CashShopUIManager* ui = CashShopUIManager::instance.Get()) {
        ui->ShowMoneyScrollView();
    }
    if (MoneyShopManager* tab = MoneyShopManager::instance.Get()) {
        tab->SetData(CashShopSaleTimer::SaleTimeNow());
    }
    PlayClick();
}

bool CashShopManager::CheckDay(SavedDate now) {
    // The whole local date counts: the 5th of March and the 5th of April
    // are different days.
    if (SameLocalDate(preTime, now, UtcOffset())) {
        return false;
    }
    // Both the field and the saved key move on before the event goes out. Otherwise the next pass,
    // a second later, would find the same difference and reset again.
    preTime = now;
    WriteTimestamp(kPreAdRewardTimeKey, preTime);
    if (EventManager* events = EventManager::instance.Get()) {
        events->PostNotification(EVENT_TYPE::AdRewardShopReset, this);
    } else {
        engine::Log::Error(kChannel, "no event bus; the daily reset reaches no tab");
    }
    return true;
}

engine::Routine CashShopManager::RunAdRewardTimer() {
    while (true) {
        // Checking ahead of the wait lets a date change since the last reset count on the first
        // pass, not a second later.
        CheckDay(SavedDate::Now());
        co_await engine::WaitForSeconds(1);
    }
}

}  // namespace dw
