#pragma once

#include <array>

namespace dw {

// The jewel mix of one difficulty band: shares in per cent, in
// GameTag::Jewerly order (ruby, emerald, sapphire, amethyst, opal).
class JewerlySpawnData {
public:
    JewerlySpawnData(float ruby, float emerald, float sapphire, float amethyst, float opal)
        : ratios{ruby, emerald, sapphire, amethyst, opal} {}

    std::array<float, 5> ratios;
};

}  // namespace dw
