#include "engine/Invariant.h"

#include <cstdio>
#include <cstdlib>

namespace engine {

void InvariantFailed(const char* message, const char* file, unsigned line, const char* function) {
    // Straight to stderr: the log may need the very state that broke.
    std::fprintf(stderr, "invariant broken: %s (%s:%u, %s)\n", message, file, line, function);
    std::fflush(stderr);
    std::abort();
}

}  // namespace engine
