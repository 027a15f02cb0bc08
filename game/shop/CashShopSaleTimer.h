#pragma once

#include <chrono>
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Text.h"

namespace dw {

// The daily sale window, 19:00:00 to 21:59:59 of the device's local time:
// the sale twins of the store products are sold in place of their regular
// products, a sale button shows and a label counts down to 22:00. The flag
// is set by a routine ticking once a second, so it may lag the clock by up
// to a second.
class CashShopSaleTimer : public engine::Component {
public:
    // Local seconds since the epoch (the device clock plus its offset).
    using LocalSeconds = std::chrono::sys_seconds;

    // The first one while none is alive.
    inline static engine::Ref<CashShopSaleTimer> instance;

    static constexpr int startHour = 19;
    static constexpr int endHour = 22;

    // Scene data.
    engine::Ref<engine::GameObject> saleButton;
    engine::Ref<engine::Text> remainTimeText;

    bool isSaleTime() const { return isSaleTime_; }
    // The registered timer's isSaleTime; false without one.
    static bool SaleTimeNow() {
        const CashShopSaleTimer* timer = instance.Get();
        return timer != nullptr && timer->isSaleTime();
    }
    // 22:00:00 of the day the window was last entered.
    LocalSeconds endTime{};

    // Whether an hour of the day lies inside the window.
    static bool IsSaleHour(int hour) { return startHour <= hour && hour < endHour; }
    // The device's local time now.
    LocalSeconds LocalNow() const;
    // "H:MM:SS" of a remaining time.
    static std::string RemainText(std::chrono::seconds remaining);

    // One tick of the routine: applies the window's state at `now`.
    void Tick(LocalSeconds now);
    engine::Routine RunTimer();

    void Awake() override;
    void Start() override;

private:
    bool isSaleTime_ = false;
};

}  // namespace dw
