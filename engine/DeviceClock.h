#pragma once

#include <chrono>
#include <optional>

namespace engine {

class FrameClock;

// The device's wall clock: the host's by default; once set (headless driver
// `clock`, tests) it runs on from the set instant with the runtime's real
// time, so scripted runs are repeatable.
class DeviceClock {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    explicit DeviceClock(const FrameClock& frames) : frames_(frames) {}

    TimePoint NowUtc() const;
    // Offset of local time from UTC, in minutes, at the current instant.
    int UtcOffsetMinutes() const;
    void Set(TimePoint utc, int utcOffsetMinutes);
    bool isSet() const { return base_.has_value(); }

private:
    const FrameClock& frames_;
    std::optional<TimePoint> base_;
    double realTimeAtSet_ = 0;
    int offsetMinutes_ = 0;
};

}  // namespace engine
