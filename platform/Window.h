#pragma once

#include "platform/WindowOptions.h"

namespace engine {
class Runtime;
}  // namespace engine

namespace platform {

// Runs the game in a desktop window until it closes; returns the exit code.
// Declared apart from SdlApp so that callers need no SDL headers.
int RunWindow(engine::Runtime& runtime, const WindowOptions& options);

}  // namespace platform
