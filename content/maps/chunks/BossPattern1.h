#pragma once

#include "game/world/InfinityPattern.h"

namespace dw {

// Boss chunk: two coffins in a ring of mummies.
class BossPattern1 final : public InfinityPattern {
public:
    BossPattern1() {
        // clang-format off
        static constexpr Row kRows[] = {
            {303, 101, 101, 101, 101, 101, 101, 101, 303},
            {303, 101, 107, 107, 101, 107, 107, 101, 303},
            {303, 101, 101, 101, 101, 101, 101, 101, 303},
        };
        // clang-format on
        SetData(kRows);
    }
};

}  // namespace dw
