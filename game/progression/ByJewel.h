#pragma once

#include <array>
#include <cstddef>

#include "game/world/GameTag.h"

namespace dw {

// The entry of a per-jewel table (Ruby to Opal) for one kind; an empty
// value for Count.
template <class T>
T ByJewel(GameTag::Jewerly jewerly, const std::array<T, 5>& entries) {
    const auto index = static_cast<std::size_t>(jewerly);
    return index < entries.size() ? entries[index] : T{};
}

}  // namespace dw
