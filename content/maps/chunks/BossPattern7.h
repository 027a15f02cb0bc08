#pragma once

#include "game/world/InfinityPattern.h"

namespace dw {

// Boss chunk: two coffins in a ring of zombies.
class BossPattern7 final : public InfinityPattern {
public:
    BossPattern7() {
        // clang-format off
        static constexpr Row kRows[] = {
            {303, 104, 104, 104, 104, 104, 104, 104, 303},
            {303, 104, 107, 107, 104, 107, 107, 104, 303},
            {303, 104, 104, 104, 104, 104, 104, 104, 303},
        };
        // clang-format on
        SetData(kRows);
    }
};

}  // namespace dw
