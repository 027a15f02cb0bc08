#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace engine {

// A set of object layers as a bit mask: bit n stands for layer n (layers 0
// to 31). Casts take a mask so a query can see some layers and not others.
class LayerMask {
public:
    static constexpr std::uint32_t kEverything = 0xffffffffu;
    static constexpr std::uint32_t kNothing = 0;

    // The mask of the named layers of the current runtime. An unknown name is
    // logged and left out, so a typo shows in the log instead of widening
    // the mask.
    static std::uint32_t GetMask(std::initializer_list<std::string_view> layerNames);
    static constexpr std::uint32_t Of(int layer) {
        return layer >= 0 && layer < 32 ? (1u << layer) : 0u;
    }
    static constexpr bool Contains(std::uint32_t mask, int layer) {
        return (mask & Of(layer)) != 0;
    }
};

}  // namespace engine
