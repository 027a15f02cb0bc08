#pragma once

#include "game/world/InfinityPattern.h"

namespace dw {

// Boss chunk: three coffins among zombies.
class BossPattern9 final : public InfinityPattern {
public:
    BossPattern9() {
        // clang-format off
        static constexpr Row kRows[] = {
            {303, 104, 104, 104, 104, 104, 107, 107, 303},
            {303, 104, 104, 104, 104, 104, 104, 104, 303},
            {303, 107, 107, 104, 107, 107, 104, 104, 303},
        };
        // clang-format on
        SetData(kRows);
    }
};

}  // namespace dw
