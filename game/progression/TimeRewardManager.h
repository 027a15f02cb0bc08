#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "game/progression/SavedDate.h"

namespace dw {

class PopUpPanelEffect;

// The lobby's idle reward: level gold for every minute and one draw of
// level jewels (ruby, emerald, sapphire or amethyst, never opal) for every
// hour, level being the TimeReward relic's level at each payment. The
// reward builds up in saved counters; time away from the lobby is paid in
// one go when the lobby loads, time in the lobby minute by minute and hour
// by hour for up to three days after the last collection. It can be
// collected once an hour has passed since the last collection.
//
// Sums are 64-bit and each counter stops at the 32-bit limit, so a clock set
// far ahead cannot overflow; a clock set back pays nothing. Dates that do
// not read as a date count as never saved and are written anew.
class TimeRewardManager : public engine::Component {
public:
    // The first one created while none is alive.
    inline static engine::Ref<TimeRewardManager> instance;

    // The moment up to which time has been paid.
    SavedDate preNow;
    // The clock as the timer last read it.
    SavedDate now;
    // now - lastRewardGettingTime, never negative.
    TimeSpan playTime{0};
    SavedDate lastRewardGettingTime;
    bool isPossible = false;
    int rewardGold = 0;
    std::array<int, 5> rewardJewelry{};
    engine::Ref<PopUpPanelEffect> popUpPanelEffect;

    // Bound to the lobby's buttons.
    void OpenTimeRewardPanel();
    void CloseTimeRewardPanel();
    void OnClickGetButton();
    void ChangeGetButton(bool isOn);
    void ChangeQuitButton(bool isOn);

    // Set-up, in this order, as one store transaction.
    void InitTimeData();
    void InitRewardData();
    void CalculateSleepReward();

    engine::Routine Timer();
    engine::Routine ShowRemainTime();
    engine::Routine ShowPlayTime();

    // The date saved under key, or defaultValue when none is (missing, "0",
    // or not a valid date).
    static SavedDate ReadTimestamp(std::string_view key, SavedDate defaultValue);
    static void WriteTimestamp(std::string_view key, SavedDate time);

    // Registers, sets up, pays the catch-up and starts the timer.
    void Awake() override;

    // Catch-ups of at most this many hours draw their jewels one by one;
    // longer ones draw the per-kind counts at once (the same distribution).
    static constexpr std::int64_t kSingleDraws = 64;

private:
    // Adds count draws of level jewels each, by kind, and stores the counters
    // that changed.
    void PayJewelDraws(std::int64_t count, int level);
    // Reads the clock into now and playTime; a last collection in the future
    // (the clock was set back) is moved to now.
    void ReadClock();
};

}  // namespace dw
