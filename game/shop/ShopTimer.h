#pragma once

#include <chrono>
#include <string_view>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "game/progression/SavedDate.h"

namespace dw {

class Diamond1Shop;
class JewerlyBoxShop;

// The lobby's free-claim cooldowns. When an offer's claims are used up its
// cooldown fixes the moment they come back (the next time), saves it, counts
// down to it once a second on the device's local clock, restores the claims
// when it has passed and publishes the remaining time its countdown label
// shows. A cooldown is not ended by its restore: while the lobby stays
// loaded it keeps counting toward the new next time and restores again each
// time that passes. A check that finds the claims used up while the
// cooldown runs starts one more copy; the copies share the next time and
// the remaining time, so they act as one whose start has run again.
//
// The remaining time is never longer than the cooldown itself: a saved next
// time beyond now plus the period (a clock set back, a damaged save) is read
// as now plus the period, logged and saved again.
class ShopTimer : public engine::Component {
public:
    // The first one while none is alive.
    inline static engine::Ref<ShopTimer> instance;

    // What is left of a cooldown, in whole seconds (days included); zero
    // until the first tick of its cooldown. Written only by the cooldowns.
    // Its label shows it as CashShopSaleTimer::RemainText does, every whole
    // hour in the first number.
    inline static std::chrono::seconds goldKeyRemainTime{0};
    inline static std::chrono::seconds jewerlyBoxRemainTime{0};
    inline static std::chrono::seconds diamondRemainTime{0};

    // Scene data: the pack tab's free jewel box and the money tab's free
    // diamonds.
    engine::Ref<JewerlyBoxShop> jewerlyBoxShop;
    engine::Ref<Diamond1Shop> diamond1Shop;

    // The next time of each cooldown while it runs.
    SavedDate goldKeyNextTime;
    SavedDate jewerlyBoxNextTime;
    SavedDate diamondNextTime;

    // One cooldown: which claims it watches, where it saves its next time
    // and how it gives the claims back.
    struct Cooldown {
        std::string_view routineName;
        std::string_view key;
        std::chrono::hours period;
        SavedDate ShopTimer::*nextTime;
        std::chrono::seconds* remainTime;
        bool (*claimsUsedUp)(const ShopTimer& timer);
        void (*restore)(ShopTimer& timer);
        // After a restore the key holds the new next time (true) or is
        // deleted (false).
        bool keyKeepsNextTime;
    };

    // The gold-key offer's three videos: back six hours after they ran out.
    static const Cooldown kGoldKeyAd;
    // The free jewel box's and the free diamonds' three claims: back three
    // hours after they ran out; their keys go with the restore, so the next
    // time they run out a full cooldown starts.
    static const Cooldown kJewerlyBox;
    static const Cooldown kDiamond1;

    // Starts the cooldown's routine when its claims are used up (0 or less).
    void CheckGoldKeyAdTimer();
    void CheckJewerlyBoxTimer();
    void CheckDiamond1ShopTimer();
    void Check(const Cooldown& cooldown);

    // The date saved under `key`, or `defaultValue` when none is ("0",
    // absent, or anything that is no date).
    static SavedDate ReadTimestamp(std::string_view key, SavedDate defaultValue);
    static void WriteTimestamp(std::string_view key, SavedDate time);
    static void RemoveKey(std::string_view key);
    static bool HasKey(std::string_view key);

    void Awake() override;
    // Checks every cooldown, in this order.
    void Start() override;

private:
    // The cooldown's routine: its opening step, then one tick a second.
    engine::Routine RunCooldown(Cooldown cooldown);
    // The next time the opening step starts from at `now`.
    static SavedDate OpeningNextTime(const Cooldown& cooldown, SavedDate now);
    void Tick(const Cooldown& cooldown, SavedDate now);
};

}  // namespace dw
