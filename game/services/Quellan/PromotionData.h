#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/Json.h"
#include "game/services/Quellan/Badge/BadgeData.h"
#include "game/services/Quellan/CrossPromotionData.h"

namespace dw::Quellan {

// The access data of this app run: badge list, promotion record, extra data
// for the game and the force-update rule. Each access reply clears and
// refills the promotion; the rest keep earlier values the reply lacks.
class PromotionData {
public:
    inline static std::vector<Badge::BadgeData> badgePool;
    inline static CrossPromotionData crossPromotionData;
    inline static std::optional<engine::JsonValue> extraData;
    // An object with the one bool key "isUpdate", or none until a rule came.
    inline static std::optional<engine::JsonValue> forceUpdate;

    // Entries kept from one reply's badge list at most.
    static constexpr std::size_t kMaxBadgePool = 256;

    static void setData(const engine::JsonValue& reply);
    static bool isPromotionDataNull();
    static bool isBadgePoolNull() { return badgePool.empty(); }
    // Dot-separated decimal parts folded as value * 1000 + part in wrapping
    // 32-bit arithmetic; -1 for a negative result, a missing text or a part
    // that is not a decimal integer.
    static int parseVersion(std::optional<std::string_view> text);
    static PromotionType getType(std::string_view text);
    // Back to the state of a new app run (tests).
    static void Clear();
};

}  // namespace dw::Quellan
