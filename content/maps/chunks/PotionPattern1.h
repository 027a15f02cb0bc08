#pragma once

#include "game/world/InfinityPattern.h"

namespace dw {

// Potion chunk: a row of mummies with soil in columns 1 and 7.
class PotionPattern1 final : public InfinityPattern {
public:
    PotionPattern1() {
        // clang-format off
        static constexpr Row kRows[] = {
            {303, 301, 101, 101, 101, 101, 101, 301, 303},
        };
        // clang-format on
        SetData(kRows);
    }
};

}  // namespace dw
