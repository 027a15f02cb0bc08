#pragma once

namespace engine {

// A programmer error that must stop the program in every build: a state
// that, once broken, would read or write memory that is not the one meant
// (no current runtime, a grid cell outside the grid). Logs the message and
// where it failed, then aborts. Unlike assert it stays on in release.
[[noreturn]] void InvariantFailed(const char* message, const char* file, unsigned line,
                                  const char* function);

// The caller's place comes from the compilers' built-ins as default
// arguments: std::source_location is missing from the fuzzing build's clang.
inline void Invariant(bool holds, const char* message, const char* file = __builtin_FILE(),
                      unsigned line = __builtin_LINE(),
                      const char* function = __builtin_FUNCTION()) {
    if (!holds) [[unlikely]] {
        InvariantFailed(message, file, line, function);
    }
}

}  // namespace engine
