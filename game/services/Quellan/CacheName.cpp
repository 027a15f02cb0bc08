/*
 * Turns text from outside into a file name of bounded length and cuts the host out of an address.
 * Both work on bytes and keep no state.
 */
#include "game/services/Quellan/CacheName.h"

#include <cstdint>
#include <cstdio>

namespace dw::Quellan {

std::optional<std::string> CacheName::Safe(std::string_view raw) {
    if (raw.empty() || raw == "." || raw == "..") {
        return std::nullopt;
    }
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : raw) {
        // Without the cast, a byte above 0x7F could be negative where char is signed, and the
        // shift would give a bad index into kHex.
        const auto u = static_cast<unsigned char>(c);
        const bool keep = (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') ||
                          (u >= '0' && u <= '9') || u == '.' || u == '_' || u == '-';
        if (keep) {
            out += c;
        } else {
            // A slash, 0x2F, becomes "%2F". The percent sign is encoded too, as "%25", so an
            // escape cannot be confused with the same characters in the raw name.
            out += '%';
            out += kHex[u >> 4];
            out += kHex[u & 0x0F];
        }
    }
    // Tests the encoded length: 40 escaped bytes make 120 characters and pass, 41 make 123 and are
    // cut.
    if (out.size() > kMaxLength) {
        std::uint64_t hash = 1469598103934665603ull;  // FNV-1a over the raw name
        for (const char c : raw) {
            hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
        }
        char suffix[18];
        std::snprintf(suffix, sizeof suffix, "-%016llx", static_cast<unsigned long long>(hash));
        // Leaves room for the dash and 16 hex digits: 103 + 17 = 120. The hash is taken from the
        // raw name, so it also covers the part cut off here.
        out.resize(kMaxLength - 17);
        out += suffix;
    }
    return out;
}

std::string_view CacheName::HostOf(std::string_view address) {
    const auto scheme = address.find("://");
    if (scheme == std::string_view::npos) {
        return {};
    }
    const std::string_view rest = address.substr(scheme + 3);
    // Skips the three characters of "://". Without a slash, find gives npos and the whole rest is
    // returned. The view points into the caller's text, which must outlive it.
    return rest.substr(0, rest.find('/'));
}

}  // namespace dw::Quellan
