#pragma once

#include <string_view>

#include "engine/Log.h"

namespace fuzz {

// Drops the log for the whole run: a fuzzer feeds millions of bad inputs
// and each would log its refusal.
inline void QuietLog() {
    static const bool quiet = [] {
        engine::Log::SetSink([](engine::LogLevel, std::string_view, std::string_view) {});
        return true;
    }();
    (void)quiet;
}

}  // namespace fuzz
