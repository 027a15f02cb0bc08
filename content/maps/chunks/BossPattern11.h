#pragma once

#include "game/world/InfinityPattern.h"

namespace dw {

// Boss chunk: the layout of BossPattern10, kept as a chunk of its own (with
// BossPattern12) so that the layout is drawn three times as often as the
// other boss layouts.
class BossPattern11 final : public InfinityPattern {
public:
    BossPattern11() {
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
