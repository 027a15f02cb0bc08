#pragma once

#include "game/world/InfinityPattern.h"

namespace dw {

// Boss chunk: three coffins among mummies, a soil block in the bottom right corner.
class BossPattern2 final : public InfinityPattern {
public:
    BossPattern2() {
        // clang-format off
        static constexpr Row kRows[] = {
            {303, 101, 101, 101, 101, 101, 107, 107, 303},
            {303, 101, 101, 101, 101, 101, 101, 101, 303},
            {303, 107, 107, 101, 107, 107, 101, 301, 303},
        };
        // clang-format on
        SetData(kRows);
    }
};

}  // namespace dw
