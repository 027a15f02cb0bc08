#pragma once

#include "game/world/InfinityPattern.h"

namespace dw {

// Boss chunk: two golems among mummies, zombies, skulls and skeletons over six
// rows, with one soil block.
class BossPattern16 final : public InfinityPattern {
public:
    BossPattern16() {
        // clang-format off
        static constexpr Row kRows[] = {
            {303, 109, 109, 109, 101, 101, 101, 101, 303},
            {303, 109, 109, 109, 101, 101, 101, 101, 303},
            {303, 104, 104, 104, 105, 105, 105, 105, 303},
            {303, 101, 101, 301, 101, 109, 109, 109, 303},
            {303, 101, 101, 101, 101, 109, 109, 109, 303},
            {303, 103, 103, 103, 103, 103, 103, 103, 303},
        };
        // clang-format on
        SetData(kRows);
    }
};

}  // namespace dw
