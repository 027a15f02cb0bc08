#pragma once

#include "game/world/InfinityPattern.h"

namespace dw {

// Basic chunk: four rows of zombies with two soil blocks.
class BasicPattern3 final : public InfinityPattern {
public:
    BasicPattern3() {
        // clang-format off
        static constexpr Row kRows[] = {
            {303, 104, 104, 104, 104, 104, 301, 104, 303},
            {303, 104, 104, 104, 104, 104, 104, 104, 303},
            {303, 104, 104, 104, 104, 104, 104, 104, 303},
            {303, 104, 104, 301, 104, 104, 104, 104, 303},
        };
        // clang-format on
        SetData(kRows);
    }
};

}  // namespace dw
