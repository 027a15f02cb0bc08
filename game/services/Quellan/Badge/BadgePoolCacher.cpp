/*
 * Writes and reads the badge list that Badge falls back on when no fresh one arrives. After saving
 * ids 4, 9 and 12, load gives three entries with id 12, so whichever index Badge picks, it gets
 * that game.
 */
#include "game/services/Quellan/Badge/BadgePoolCacher.h"

#include <algorithm>

#include "engine/PlayerPrefs.h"

namespace dw::Quellan::Badge {

void BadgePoolCacher::save(std::span<const BadgeData> pool) {
    engine::PlayerPrefs::Transaction transaction;
    // An empty list stores length 0 and leaves the entry keys as they were; load then returns no
    // entries.
    engine::PlayerPrefs::SetInt(PREF_POOL_LENGTH, static_cast<int>(pool.size()));
    for (const BadgeData& badge : pool) {
        engine::PlayerPrefs::SetInt(PREF_BADGE_GAME_ID, badge.gameId);
        engine::PlayerPrefs::SetString(PREF_BADGE_ICON_URL, badge.iconUrl);
        engine::PlayerPrefs::SetString(PREF_BADGE_STORE_URL, badge.storeUrl);
    }
    transaction.Commit();
}

std::vector<BadgeData> BadgePoolCacher::load() {
    // A missing or negative length becomes 0 and one above 256 becomes 256, which bounds the
    // vector built below.
    const int length = std::clamp(engine::PlayerPrefs::GetInt(PREF_POOL_LENGTH, 0), 0, kMaxLength);
    const BadgeData stored{engine::PlayerPrefs::GetInt(PREF_BADGE_GAME_ID, 0),
                           engine::PlayerPrefs::GetString(PREF_BADGE_ICON_URL),
                           engine::PlayerPrefs::GetString(PREF_BADGE_STORE_URL)};
    return std::vector<BadgeData>(static_cast<std::size_t>(length), stored);
}

}  // namespace dw::Quellan::Badge
