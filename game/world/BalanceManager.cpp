/*
 * Keeps one manager alive across scene loads and gives bounds-checked reads of the per-stage
 * tables.
 */
#include "game/world/BalanceManager.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Singleton.h"

namespace dw {

// The stage is the index itself: a table of six entries serves stages 0 to 5, and stage 6 or -1
// logs an error and gives nullopt.
std::optional<float> BalanceManager::StageValue(std::span<const float> table, int stage,
                                                std::string_view tableName,
                                                std::string_view channel, std::string_view who) {
    if (stage >= 0 && static_cast<std::size_t>(stage) < table.size()) {
        return table[static_cast<std::size_t>(stage)];
    }
    std::string message =
        std::string(tableName) + " has no entry for stage " + std::to_string(stage);
    if (!who.empty()) {
        message += " (" + std::string(who) + ")";
    }
    engine::Log::Error(channel, message);
    return std::nullopt;
}

void BalanceManager::Awake() {
    // Only the instance that wins the claim is kept across loads.
    if (engine::singleton::ClaimOrDestroy(instance, *this)) {
        runtime().DontDestroyOnLoad(gameObject());
    }
}

}  // namespace dw
