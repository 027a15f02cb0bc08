#pragma once

#include <string_view>

#include "engine/EngineSystem.h"

namespace engine {

// Hands a web or store address to the host, which opens it in the browser
// or the store app. The caller decides which addresses may be opened.
class UrlOpener : public EngineSystem {
public:
    virtual void open(std::string_view address) = 0;
};

}  // namespace engine
