#pragma once

#include <source_location>

namespace engine {

// A programmer error that must stop the program in every build: a state
// that, once broken, would read or write memory that is not the one meant
// (no current runtime, a grid cell outside the grid). Logs the message and
// where it failed, then aborts. Unlike assert it stays on in release.
[[noreturn]] void InvariantFailed(const char* message, std::source_location where);

inline void Invariant(bool holds, const char* message,
                      std::source_location where = std::source_location::current()) {
    if (!holds) [[unlikely]] {
        InvariantFailed(message, where);
    }
}

}  // namespace engine
