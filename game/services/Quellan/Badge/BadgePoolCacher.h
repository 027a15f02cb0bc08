#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "game/services/Quellan/Badge/BadgeData.h"

namespace dw::Quellan::Badge {

// Keeps the badge list in the preference store for launches without access
// data. One set of entry keys serves every entry, so what comes back is the
// stored length of copies of the last entry saved.
class BadgePoolCacher {
public:
    static constexpr std::string_view PREF_POOL_LENGTH = "quellanBadgePoolLength";
    static constexpr std::string_view PREF_BADGE_GAME_ID = "quellanBadgeGameId";
    static constexpr std::string_view PREF_BADGE_ICON_URL = "quellanBadgeIconUrl";
    static constexpr std::string_view PREF_BADGE_STORE_URL = "quellanBadgeStoreUrl";
    // More entries than a reply may carry read as a damaged length.
    static constexpr int kMaxLength = 256;

    static void save(std::span<const BadgeData> pool);
    static std::vector<BadgeData> load();
};

}  // namespace dw::Quellan::Badge
