#include "game/progression/SavedInt.h"

#include <string>
#include <variant>

#include "engine/Log.h"
#include "engine/PlayerPrefs.h"

namespace dw {

std::optional<int> LoadSavedInt(std::string_view key, std::string_view channel) {
    const std::optional<engine::PrefValue> value = engine::PlayerPrefs::Store().Get(key);
    if (!value) {
        return std::nullopt;
    }
    if (const int* stored = std::get_if<int>(&*value)) {
        return *stored;
    }
    engine::Log::Warning(channel, "saved \"" + std::string(key) + "\" is no number; ignored");
    return std::nullopt;
}

}  // namespace dw
