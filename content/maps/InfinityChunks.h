#pragma once

#include <memory>
#include <vector>

#include "game/world/InfinityPattern.h"

namespace dw {

// The 33 built-in endless chunks by group, one instance of each chunk class,
// in the order the endless spawner draws from: FirstPattern1 to 4,
// BasicPattern1 to 4, BossPattern1 to 16 and PotionPattern1 to 9. Chunks of
// one layout stay separate entries, since the draw is uniform over a group.
class InfinityChunks {
public:
    InfinityChunks() = delete;

    static std::vector<std::unique_ptr<InfinityPattern>> MakeFirstPatterns();
    static std::vector<std::unique_ptr<InfinityPattern>> MakeBasicPatterns();
    static std::vector<std::unique_ptr<InfinityPattern>> MakeBossPatterns();
    static std::vector<std::unique_ptr<InfinityPattern>> MakePotionPatterns();
};

}  // namespace dw
