#pragma once

#include <string_view>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "game/progression/SavedDate.h"

namespace dw {

class PopUpPanelEffect;

// The lobby's cash shop panel: opens and closes it, switches its three
// tabs (packs, jewels, money) and, while it is open, checks once a second
// whether the local date has changed since the last daily reset; when it
// has, it saves the new date and posts AdRewardShopReset, on which the pack
// and money tabs give their free claims back.
class CashShopManager : public engine::Component {
public:
    static constexpr std::string_view kPreAdRewardTimeKey = "PreAdRewardTime";

    // The first one while none is alive.
    inline static engine::Ref<CashShopManager> instance;

    // Scene data.
    engine::Ref<PopUpPanelEffect> popUpPanelEffect;
    // The date of the last daily reset, read at each opening.
    SavedDate preTime;

    // Bound to the lobby's shop button, the panel's quit button and tabs.
    void OpenCashShopPanel();
    void CloseCashShopPanel();
    void ChangeQuitButton(bool isOn);
    void ClickPackTab();
    void ClickJewerlyTab();
    void ClickMoneyTab();
    // The day check, started by the opening and stopped by the close.
    engine::Routine RunAdRewardTimer();
    // One pass of the day check at `now`: true when it reset.
    bool CheckDay(SavedDate now);

    // The date saved under key, or defaultValue when none is ("0" or
    // missing). A saved text that is no date is logged, counts as never
    // saved and is written anew with defaultValue.
    static SavedDate ReadTimestamp(std::string_view key, SavedDate defaultValue);
    static void WriteTimestamp(std::string_view key, SavedDate time);
    // Whether two moments fall on the same local date (year, month and
    // day) at the given offset from UTC.
    static bool SameLocalDate(SavedDate a, SavedDate b, int utcOffsetMinutes);

    void Awake() override;
};

}  // namespace dw
