#pragma once

#include "game/world/InfinityPattern.h"

namespace dw {

// Basic chunk: four rows of skulls with one soil block.
class BasicPattern4 final : public InfinityPattern {
public:
    BasicPattern4() {
        // clang-format off
        static constexpr Row kRows[] = {
            {303, 105, 105, 105, 105, 105, 105, 105, 303},
            {303, 105, 105, 105, 105, 105, 105, 105, 303},
            {303, 301, 105, 105, 105, 105, 105, 105, 303},
            {303, 105, 105, 105, 105, 105, 105, 105, 303},
        };
        // clang-format on
        SetData(kRows);
    }
};

}  // namespace dw
