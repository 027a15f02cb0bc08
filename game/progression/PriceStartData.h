#pragma once

#include <vector>

namespace dw {

// The first levels of the price bands of one jewel kind, one entry per
// band, rising.
struct PriceStartData {
    std::vector<int> data;
};

}  // namespace dw
