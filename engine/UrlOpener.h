#pragma once

#include <string_view>

#include "engine/EngineSystem.h"

namespace engine {

// The host's way of opening an outside address (a web page in the browser,
// a store page in the store app), installed on the runtime as a system by
// the app; the platform layer provides it. The call returns at once and
// its outcome is not observed.
class UrlOpener : public EngineSystem {
public:
    virtual void Open(std::string_view address) = 0;
};

}  // namespace engine
