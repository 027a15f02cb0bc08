#pragma once

#include "game/world/InfinityPattern.h"

namespace dw {

// Boss chunk: the layout of BossPattern7, kept as a chunk of its own so that the
// layout is drawn twice as often as the other boss layouts.
class BossPattern8 final : public InfinityPattern {
public:
    BossPattern8() {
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
