#pragma once

#include "game/world/InfinityPattern.h"

namespace dw {

// Boss chunk: four coffins among mummies, a soil block in the top right corner.
class BossPattern3 final : public InfinityPattern {
public:
    BossPattern3() {
        // clang-format off
        static constexpr Row kRows[] = {
            {303, 107, 107, 101, 107, 107, 101, 301, 303},
            {303, 101, 101, 101, 101, 101, 101, 101, 303},
            {303, 107, 107, 101, 101, 107, 107, 101, 303},
        };
        // clang-format on
        SetData(kRows);
    }
};

}  // namespace dw
