#pragma once

#include <limits>

namespace dw::Quellan {

struct Constants {
    // Marks the promotion record as empty.
    static constexpr int VALUE_INT_NULL = std::numeric_limits<int>::min();
};

}  // namespace dw::Quellan
