#pragma once

#include "game/world/InfinityPattern.h"

namespace dw {

// Boss chunk: two coffins in a ring of skeletons.
class BossPattern4 final : public InfinityPattern {
public:
    BossPattern4() {
        // clang-format off
        static constexpr Row kRows[] = {
            {303, 103, 103, 103, 103, 103, 103, 103, 303},
            {303, 103, 107, 107, 103, 107, 107, 103, 303},
            {303, 103, 103, 103, 103, 103, 103, 103, 303},
        };
        // clang-format on
        SetData(kRows);
    }
};

}  // namespace dw
