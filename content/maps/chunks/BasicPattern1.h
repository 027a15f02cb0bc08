#pragma once

#include "game/world/InfinityPattern.h"

namespace dw {

// Basic chunk: four rows of skeletons with one soil block.
class BasicPattern1 final : public InfinityPattern {
public:
    BasicPattern1() {
        // clang-format off
        static constexpr Row kRows[] = {
            {303, 103, 103, 103, 103, 103, 103, 103, 303},
            {303, 103, 103, 103, 103, 103, 103, 103, 303},
            {303, 103, 103, 103, 103, 103, 103, 301, 303},
            {303, 103, 103, 103, 103, 103, 103, 103, 303},
        };
        // clang-format on
        SetData(kRows);
    }
};

}  // namespace dw
