#include "engine/Invariant.h"

#include <cstdio>
#include <cstdlib>

namespace engine {

void InvariantFailed(const char* message, std::source_location where) {
    // Straight to stderr: the log may need the very state that broke.
    std::fprintf(stderr, "invariant broken: %s (%s:%u, %s)\n", message, where.file_name(),
                 static_cast<unsigned>(where.line()), where.function_name());
    std::fflush(stderr);
    std::abort();
}

}  // namespace engine
