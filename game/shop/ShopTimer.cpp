/*
 * Runs three cooldowns through one shared routine, each described by a Cooldown record. A check
 * starts the routine when the claims are used up; the routine takes its next time from
 * OpeningNextTime, then calls Tick once a second, which publishes the time left or restores the
 * claims. The next time is held in a ShopTimer member, which Tick counts against, and under a
 * saved key, from which a later opening can pick it up.
 */
#include "game/shop/ShopTimer.h"

#include <string>

#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Singleton.h"
#include "game/progression/GoldKeyAdManager.h"
#include "game/shop/CashShopSaleTimer.h"
#include "game/shop/Diamond1Shop.h"
#include "game/shop/JewerlyBoxShop.h"
#include "game/shop/MoneyShopManager.h"
#include "game/shop/PackShopManager.h"
#include "game/world/GameTag.h"

namespace dw {
namespace {

constexpr std::string_view kChannel = "shoptimer";
constexpr double kTickSeconds = 1;

bool GoldKeyAdsUsedUp(const ShopTimer&) {
    const GoldKeyAdManager* offer = GoldKeyAdManager::instance.Get();
    // With no offer registered the answer is false, so no cooldown starts for it.
    return offer != nullptr && offer->remainAdCount() <= 0;
}

void RestoreGoldKeyAds(ShopTimer&) {
    if (GoldKeyAdManager* offer = GoldKeyAdManager::instance.Get()) {
        offer->ResetData();
    } else {
        engine::Log::Warning(kChannel, "gold-key cooldown ended with no offer to refill");
    }
}

// A free claim's claims (its price) are used up.
template <class Product>
bool ClaimsUsedUp(const engine::Ref<Product>& product) {
    const Product* p = product.Get();
    return p != nullptr && p->price() <= 0;
}

bool JewerlyBoxUsedUp(const ShopTimer& timer) {
    return ClaimsUsedUp(timer.jewerlyBoxShop);
}

bool Diamond1UsedUp(const ShopTimer& timer) {
    return ClaimsUsedUp(timer.diamond1Shop);
}

void RestoreJewerlyBox(ShopTimer& timer) {
    // The product is reset before the tab's SetData, so whatever the tab reads from it is already
    // the state after the reset. Either one may be missing without holding up the other.
    if (JewerlyBoxShop* shop = timer.jewerlyBoxShop.Get()) {
        shop->Reset();
    }
    if (PackShopManager* tab = PackShopManager::instance.Get()) {
        tab->SetData();
    }
}

void RestoreDiamond1(ShopTimer& timer) {
    if (Diamond1Shop* shop = timer.diamond1Shop.Get()) {
        shop->Reset();
    }
    if (MoneyShopManager* tab = MoneyShopManager::instance.Get()) {
        tab->SetData(CashShopSaleTimer::SaleTimeNow());
    }
}

}  // namespace

// `nextTime` points to a member and needs a ShopTimer to be read, while `remainTime` is a plain
// pointer because the remaining times are static.
const ShopTimer::Cooldown ShopTimer::kJewerlyBox{
    .routineName = "RunJewerlyBoxTimer",
    .key = GameTag::Name(GameTag::LocalKey::jewerlyBoxNextTime),
    .period = std::chrono::hours(3),
    .nextTime = &ShopTimer::jewerlyBoxNextTime,
    .remainTime = &ShopTimer::jewerlyBoxRemainTime,
    .claimsUsedUp = &JewerlyBoxUsedUp,
    .restore = &RestoreJewerlyBox,
    .keyKeepsNextTime = false,
};

const ShopTimer::Cooldown ShopTimer::kDiamond1{
    .routineName = "RunDiamond1ShopTimer",
    .key = GameTag::Name(GameTag::LocalKey::diamondNextTime),
    .period = std::chrono::hours(3),
    .nextTime = &ShopTimer::diamondNextTime,
    .remainTime = &ShopTimer::diamondRemainTime,
    .claimsUsedUp = &Diamond1UsedUp,
    .restore = &RestoreDiamond1,
    .keyKeepsNextTime = false,
};

const ShopTimer::Cooldown ShopTimer::kGoldKeyAd{
    .routineName = "RunGoldKeyAdTimer",
    .key = GameTag::Name(GameTag::LocalKey::goldKeyNextTime),
    .period = std::chrono::hours(6),
    .nextTime = &ShopTimer::goldKeyNextTime,
    .remainTime = &ShopTimer::goldKeyRemainTime,
    .claimsUsedUp = &GoldKeyAdsUsedUp,
    .restore = &RestoreGoldKeyAds,
    .keyKeepsNextTime = true,
};

void ShopTimer::Awake() {
    engine::singleton::ClaimFirst(instance, *this);
}

void ShopTimer::Start() {
    for (void (ShopTimer::*check)() :
         {&ShopTimer::CheckJewerlyBoxTimer, &ShopTimer::CheckDiamond1ShopTimer,
          &ShopTimer::CheckGoldKeyAdTimer}) {
        (this->*check)();
    }
}

void ShopTimer::CheckGoldKeyAdTimer() {
    Check(kGoldKeyAd);
}

void ShopTimer::CheckJewerlyBoxTimer() {
    Check(kJewerlyBox);
}

void ShopTimer::CheckDiamond1ShopTimer() {
    Check(kDiamond1);
}

void ShopTimer::Check(const Cooldown& cooldown) {
    if (cooldown.claimsUsedUp(*this)) {
        StartRoutine(std::string(cooldown.routineName), RunCooldown(cooldown));
    }
}

SavedDate ShopTimer::ReadTimestamp(std::string_view key, SavedDate defaultValue) {
    return SavedDate::Load(key).date.value_or(defaultValue);
}

void ShopTimer::WriteTimestamp(std::string_view key, SavedDate time) {
    time.Save(key);
}

void ShopTimer::RemoveKey(std::string_view key) {
    engine::PlayerPrefs::DeleteKey(key);
}

bool ShopTimer::HasKey(std::string_view key) {
    return engine::PlayerPrefs::HasKey(key);
}

SavedDate ShopTimer::OpeningNextTime(const Cooldown& cooldown, SavedDate now) {
    // The furthest next time allowed. With a three-hour period at 12:00 it is 15:00: a saved 14:00
    // is kept, a saved 20:00 is cut to 15:00, and a saved 10:00 is also kept, so the first tick
    // restores the claims at once.
    const SavedDate latest = now.Plus(cooldown.period);
    const StoredDate stored = SavedDate::Load(cooldown.key);
    SavedDate next = stored.date.value_or(latest);
    // A missing key is written; one holding "0" stays as it is.
    bool write = !HasKey(cooldown.key);
    if (stored.damaged) {
        engine::Log::Warning(kChannel, "saved \"" + std::string(cooldown.key) +
                                           "\" is no date; counted as never saved");
        // Writing replaces the unreadable text, so the next opening finds a proper date.
        write = true;
    }
    if (next > latest) {
        engine::Log::Warning(kChannel, "saved \"" + std::string(cooldown.key) +
                                           "\" lies beyond the cooldown; read as now plus it");
        next = latest;
        write = true;
    }
    if (write) {
        WriteTimestamp(cooldown.key, next);
    }
    return next;
}

void ShopTimer::Tick(const Cooldown& cooldown, SavedDate now) {
    // A reference to the member shared by all copies of this cooldown's routine: once one copy has
    // moved it a period ahead, the others find time left and do not restore again.
    SavedDate& next = this->*cooldown.nextTime;
    const TimeSpan left = next - now;
    // Exactly zero still counts as running; the restore comes with the following tick.
    if (left < TimeSpan::zero()) {
        next = now.Plus(cooldown.period);
        if (cooldown.keyKeepsNextTime) {
            // The key now holds the new next time. After a gold-key restore at 12:00 it says
            // 18:00, so a run that opens from it at 14:00 waits four hours, not six.
            WriteTimestamp(cooldown.key, next);
            cooldown.restore(*this);
        } else {
            cooldown.restore(*this);
            // Without the key the next opening falls back to now plus the full period, even though
            // this routine goes on counting toward its own next time.
            RemoveKey(cooldown.key);
        }
    } else if (left > TimeSpan(cooldown.period)) {
        // The clock was set back while the cooldown ran.
        engine::Log::Warning(kChannel, "the clock went back; the \"" + std::string(cooldown.key) +
                                           "\" cooldown counts from now");
        // For example, with a three-hour period and a next time of 15:00, setting the clock back
        // to 10:00 leaves five hours, so the next time becomes 13:00.
        next = now.Plus(cooldown.period);
        // A key deleted by a restore must stay absent; writing it here would make the next opening
        // resume this count instead of starting a full one.
        if (HasKey(cooldown.key)) {
            WriteTimestamp(cooldown.key, next);
        }
        *cooldown.remainTime = cooldown.period;
        // Leaving here keeps the last line from publishing the oversized `left` over the period
        // just set.
        return;
    }
    *cooldown.remainTime = std::chrono::duration_cast<std::chrono::seconds>(left);
}

// The record is taken by value, so the coroutine keeps its own copy across the waits. The loop has
// no end of its own.
engine::Routine ShopTimer::RunCooldown(Cooldown cooldown) {
    this->*cooldown.nextTime = OpeningNextTime(cooldown, SavedDate::Now());
    const engine::WaitForSeconds wait(kTickSeconds);
    while (true) {
        Tick(cooldown, SavedDate::Now());
        co_await wait;
    }
}

}  // namespace dw
