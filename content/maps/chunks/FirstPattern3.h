#pragma once

#include "game/world/InfinityPattern.h"

namespace dw {

// First chunk of a run: the hero's start cell between stone walls, over eight
// rows of zombies.
class FirstPattern3 final : public InfinityPattern {
public:
    FirstPattern3() {
        // clang-format off
        static constexpr Row kRows[] = {
            {303, 303, 303, 303, 402, 303, 303, 303, 303},
            {303, 104, 104, 104, 104, 104, 104, 104, 303},
            {303, 104, 104, 104, 104, 104, 104, 104, 303},
            {303, 104, 104, 104, 104, 104, 104, 104, 303},
            {303, 104, 104, 104, 104, 104, 104, 104, 303},
            {303, 104, 104, 104, 104, 104, 104, 104, 303},
            {303, 104, 104, 104, 104, 104, 104, 104, 303},
            {303, 104, 104, 104, 104, 104, 104, 104, 303},
            {303, 104, 104, 104, 104, 104, 104, 104, 303},
        };
        // clang-format on
        SetData(kRows);
    }
};

}  // namespace dw
