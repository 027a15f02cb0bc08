#pragma once

#include "game/world/InfinityPattern.h"

namespace dw {

// Basic chunk: four rows of mummies with one soil block.
class BasicPattern2 final : public InfinityPattern {
public:
    BasicPattern2() {
        // clang-format off
        static constexpr Row kRows[] = {
            {303, 101, 101, 101, 101, 101, 101, 301, 303},
            {303, 101, 101, 101, 101, 101, 101, 101, 303},
            {303, 101, 101, 101, 101, 101, 101, 101, 303},
            {303, 101, 101, 101, 101, 101, 101, 101, 303},
        };
        // clang-format on
        SetData(kRows);
    }
};

}  // namespace dw
