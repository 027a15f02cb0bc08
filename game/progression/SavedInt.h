#pragma once

#include <optional>
#include <string_view>

namespace dw {

// The int stored under key, or nothing when the key is absent. A key that
// holds another type (a damaged or foreign save) also reads as nothing, with
// one warning on the channel, so the caller keeps its default.
std::optional<int> LoadSavedInt(std::string_view key, std::string_view channel);

}  // namespace dw
