/*
 * Reads whole numbers from the preference store and decides what an unusable one counts as. An
 * absent key quietly gives nothing, while a value of another type or outside the range is logged
 * first.
 */
#include "game/progression/SavedInt.h"

#include <algorithm>
#include <string>
#include <variant>

#include "engine/Log.h"
#include "engine/PlayerPrefs.h"

namespace dw {

std::optional<int> LoadSavedInt(std::string_view key, SavedRange range, OutOfRange rule,
                                std::string_view channel) {
    // The typed value is fetched so that an absent key and one of another type can be told apart.
    const std::optional<engine::PrefValue> value = engine::PlayerPrefs::Store().Get(key);
    if (!value) {
        return std::nullopt;
    }
    const int* stored = std::get_if<int>(&*value);
    if (stored == nullptr) {
        engine::Log::Warning(channel, "saved \"" + std::string(key) + "\" is no number; ignored");
        return std::nullopt;
    }
    if (range.Contains(*stored)) {
        return *stored;
    }
    const std::string what = "saved \"" + std::string(key) + "\" holds " + std::to_string(*stored) +
                             ", outside " + std::to_string(range.min) + ".." +
                             std::to_string(range.max);
    if (rule == OutOfRange::Ignore) {
        engine::Log::Warning(channel, what + "; ignored");
        return std::nullopt;
    }
    // With a range from 0 up, a stored -5 reads as 0. The store itself is not rewritten.
    const int nearest = std::clamp(*stored, range.min, range.max);
    engine::Log::Warning(channel, what + "; read as " + std::to_string(nearest));
    return nearest;
}

// The fallback covers an absent key, another type and an ignored value; under Nearest, an
// out-of-range number gives the bound instead.
int LoadSavedInt(std::string_view key, SavedRange range, OutOfRange rule, int fallback,
                 std::string_view channel) {
    return LoadSavedInt(key, range, rule, channel).value_or(fallback);
}

}  // namespace dw
