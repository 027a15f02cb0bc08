#pragma once

#include <cstdint>

namespace dw {

// The notifications the event bus carries. The numbers are part of the
// scene data that names them, so they never change.
enum class EVENT_TYPE : std::int32_t {
    // The shown tutorial step is finished; the running tutorial advances.
    Tutorial_Action_Done = 0,
    // The display texts were loaded.
    Localization = 1,
    // A new day began while the cash shop was open; free claims come back.
    AdRewardShopReset = 2,
};

}  // namespace dw
