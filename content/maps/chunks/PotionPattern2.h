#pragma once

#include "game/world/InfinityPattern.h"

namespace dw {

// Potion chunk: a row of mummies with soil in columns 2 and 6.
class PotionPattern2 final : public InfinityPattern {
public:
    PotionPattern2() {
        // clang-format off
        static constexpr Row kRows[] = {
            {303, 101, 301, 101, 101, 101, 301, 101, 303},
        };
        // clang-format on
        SetData(kRows);
    }
};

}  // namespace dw
