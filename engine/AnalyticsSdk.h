#pragma once

#include <cstdint>
#include <string_view>

#include "engine/EngineSystem.h"

namespace engine {

// The analytics service the game reports to, installed on the runtime as a
// system (Runtime::AddSystem) by the app; the platform layer provides it.
// Calls never fail from the caller's point of view and return at once.
class AnalyticsSdk : public EngineSystem {
public:
    // Begins the analytics session.
    virtual void StartSession() = 0;
    // One event: category, action and label as given, and a value.
    virtual void LogEvent(std::string_view category, std::string_view action,
                          std::string_view label, std::int64_t value) = 0;
};

}  // namespace engine
