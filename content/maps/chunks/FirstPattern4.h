#pragma once

#include "game/world/InfinityPattern.h"

namespace dw {

// First chunk of a run: the hero's start cell between stone walls, over eight
// rows of skulls.
class FirstPattern4 final : public InfinityPattern {
public:
    FirstPattern4() {
        // clang-format off
        static constexpr Row kRows[] = {
            {303, 303, 303, 303, 402, 303, 303, 303, 303},
            {303, 105, 105, 105, 105, 105, 105, 105, 303},
            {303, 105, 105, 105, 105, 105, 105, 105, 303},
            {303, 105, 105, 105, 105, 105, 105, 105, 303},
            {303, 105, 105, 105, 105, 105, 105, 105, 303},
            {303, 105, 105, 105, 105, 105, 105, 105, 303},
            {303, 105, 105, 105, 105, 105, 105, 105, 303},
            {303, 105, 105, 105, 105, 105, 105, 105, 303},
            {303, 105, 105, 105, 105, 105, 105, 105, 303},
        };
        // clang-format on
        SetData(kRows);
    }
};

}  // namespace dw
