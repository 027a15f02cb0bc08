#pragma once

#include "game/world/InfinityPattern.h"

namespace dw {

// Boss chunk: four coffins among skeletons.
class BossPattern5 final : public InfinityPattern {
public:
    BossPattern5() {
        // clang-format off
        static constexpr Row kRows[] = {
            {303, 107, 107, 103, 107, 107, 103, 103, 303},
            {303, 103, 103, 103, 103, 103, 103, 103, 303},
            {303, 107, 107, 103, 103, 107, 107, 103, 303},
        };
        // clang-format on
        SetData(kRows);
    }
};

}  // namespace dw
