#pragma once

#include "game/world/InfinityPattern.h"

namespace dw {

// Boss chunk: a golem in a stone funnel under skeletons.
class BossPattern14 final : public InfinityPattern {
public:
    BossPattern14() {
        // clang-format off
        static constexpr Row kRows[] = {
            {303, 303, 103, 103, 103, 103, 103, 303, 303},
            {303, 303, 303, 109, 109, 109, 303, 303, 303},
            {303, 303, 303, 109, 109, 109, 303, 303, 303},
        };
        // clang-format on
        SetData(kRows);
    }
};

}  // namespace dw
