#pragma once

#include "game/world/InfinityPattern.h"

namespace dw {

// Boss chunk: three coffins among skeletons, a soil block on the right.
class BossPattern6 final : public InfinityPattern {
public:
    BossPattern6() {
        // clang-format off
        static constexpr Row kRows[] = {
            {303, 103, 103, 103, 103, 103, 107, 107, 303},
            {303, 103, 103, 103, 103, 103, 103, 301, 303},
            {303, 107, 107, 103, 107, 107, 103, 103, 303},
        };
        // clang-format on
        SetData(kRows);
    }
};

}  // namespace dw
