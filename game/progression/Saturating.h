#pragma once

#include <cstdint>
#include <limits>

namespace dw {

// a + b computed wide and held at the limits of a 32-bit int: a wallet total
// or a box count never wraps from a huge credit into a debt.
constexpr int SaturatingAdd(int a, int b) noexcept {
    const std::int64_t sum = static_cast<std::int64_t>(a) + b;
    if (sum > std::numeric_limits<int>::max()) {
        return std::numeric_limits<int>::max();
    }
    if (sum < std::numeric_limits<int>::min()) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(sum);
}

}  // namespace dw
