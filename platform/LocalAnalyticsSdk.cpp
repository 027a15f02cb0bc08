/*
 * Turns analytics calls into JSON entries of the event log, with a typed copy of the events and a
 * session count beside it.
 */
#include "platform/LocalAnalyticsSdk.h"

namespace platform {

void LocalAnalyticsSdk::StartSession() {
    ++sessionsStarted_;
    log_.Append({{"sdk", "analytics"}, {"call", "startSession"}});
}

void LocalAnalyticsSdk::LogEvent(std::string_view category, std::string_view action,
                                 std::string_view label, std::int64_t value) {
    // The views are copied into strings, so the kept event outlives the caller's buffers.
    events_.push_back({std::string(category), std::string(action), std::string(label), value});
    log_.Append({{"sdk", "analytics"},
                 {"call", "event"},
                 {"category", category},
                 {"action", action},
                 {"label", label},
                 {"value", value}});
}

}  // namespace platform
