#pragma once

#include "game/world/InfinityPattern.h"

namespace dw {

// Potion chunk: a row of mummies with soil in column 2.
class PotionPattern6 final : public InfinityPattern {
public:
    PotionPattern6() {
        // clang-format off
        static constexpr Row kRows[] = {
            {303, 101, 301, 101, 101, 101, 101, 101, 303},
        };
        // clang-format on
        SetData(kRows);
    }
};

}  // namespace dw
