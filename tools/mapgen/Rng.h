#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace dw::mapgen {

// A small random source whose output is fully determined (splitmix64 and integer
// arithmetic only), so the same plan draws the same map on every compiler
// and standard library.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}

    std::uint64_t Next();
    // An int in [0, n); 0 when n <= 0.
    int Below(int n);
    // An int in [low, high], both ends included.
    int Range(int low, int high);
    // True with the given chance in per cent.
    bool Chance(int percent) { return Below(100) < percent; }

    template <class T>
    void Shuffle(std::vector<T>& items) {
        for (int i = static_cast<int>(items.size()) - 1; i > 0; --i) {
            std::swap(items[static_cast<std::size_t>(i)],
                      items[static_cast<std::size_t>(Below(i + 1))]);
        }
    }

private:
    std::uint64_t state_;
};

}  // namespace dw::mapgen
