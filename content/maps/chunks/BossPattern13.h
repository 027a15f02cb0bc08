#pragma once

#include "game/world/InfinityPattern.h"

namespace dw {

// Boss chunk: a scorpion in a stone funnel under mummies and a soil block.
class BossPattern13 final : public InfinityPattern {
public:
    BossPattern13() {
        // clang-format off
        static constexpr Row kRows[] = {
            {303, 303, 301, 101, 101, 101, 101, 303, 303},
            {303, 303, 303, 108, 108, 108, 303, 303, 303},
            {303, 303, 303, 108, 108, 108, 303, 303, 303},
        };
        // clang-format on
        SetData(kRows);
    }
};

}  // namespace dw
