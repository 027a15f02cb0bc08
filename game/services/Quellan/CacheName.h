#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace dw::Quellan {

// File names made from what a server sent: every byte outside
// [A-Za-z0-9._-] percent-encoded, "", "." and ".." refused, and a long name
// cut and marked with a hash of the whole so two long names stay apart.
struct CacheName {
    static constexpr std::size_t kMaxLength = 120;

    static std::optional<std::string> Safe(std::string_view raw);
    // The host (and port) of an address: between "://" and the next "/";
    // empty when the address has no scheme.
    static std::string_view HostOf(std::string_view address);
};

}  // namespace dw::Quellan
