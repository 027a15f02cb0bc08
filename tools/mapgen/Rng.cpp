#include "tools/mapgen/Rng.h"

namespace dw::mapgen {

std::uint64_t Rng::Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

int Rng::Below(int n) {
    if (n <= 0) {
        return 0;
    }
    // Multiply-shift on the top 32 bits: unbiased enough for level design
    // and identical everywhere.
    const std::uint64_t high = Next() >> 32;
    return static_cast<int>((high * static_cast<std::uint64_t>(n)) >> 32);
}

int Rng::Range(int low, int high) {
    if (high < low) {
        return low;
    }
    return low + Below(high - low + 1);
}

}  // namespace dw::mapgen
