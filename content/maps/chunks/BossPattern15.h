#pragma once

#include "game/world/InfinityPattern.h"

namespace dw {

// Boss chunk: a cobra in a stone funnel under zombies.
class BossPattern15 final : public InfinityPattern {
public:
    BossPattern15() {
        // clang-format off
        static constexpr Row kRows[] = {
            {303, 303, 104, 104, 104, 104, 104, 303, 303},
            {303, 303, 303, 102, 102, 102, 303, 303, 303},
            {303, 303, 303, 102, 102, 102, 303, 303, 303},
        };
        // clang-format on
        SetData(kRows);
    }
};

}  // namespace dw
