#pragma once

#include "game/world/InfinityPattern.h"

namespace dw {

// Boss chunk: two coffins in a ring of skulls.
class BossPattern10 final : public InfinityPattern {
public:
    BossPattern10() {
        // clang-format off
        static constexpr Row kRows[] = {
            {303, 105, 105, 105, 105, 105, 105, 105, 303},
            {303, 105, 107, 107, 105, 107, 107, 105, 303},
            {303, 105, 105, 105, 105, 105, 105, 105, 303},
        };
        // clang-format on
        SetData(kRows);
    }
};

}  // namespace dw
