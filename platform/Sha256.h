#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// The SHA-256 digest, for identifiers that must not give away what they
// were made from.
class Sha256 {
public:
    using Digest = std::array<std::uint8_t, 32>;

    void Update(std::string_view bytes);
    Digest Finish();

    static Digest Of(std::string_view bytes);
    // Lower-case hexadecimal, two digits a byte.
    static std::string Hex(const Digest& digest);

private:
    void Block(const std::uint8_t* block);

    std::array<std::uint32_t, 8> state_{0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                        0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
    std::array<std::uint8_t, 64> buffer_{};
    std::size_t buffered_ = 0;
    std::uint64_t length_ = 0;  // bytes
};

}  // namespace platform
