/*
 * Serves wall-clock time from the host until Set pins an instant, then adds the unscaled frame
 * time elapsed since that call. The local offset switches with it, so both answers come from one
 * source.
 */
#include "engine/DeviceClock.h"

#include <ctime>

#include "engine/FrameClock.h"

namespace engine {

DeviceClock::TimePoint DeviceClock::NowUtc() const {
    if (!base_) {
        return std::chrono::system_clock::now();
    }
    // Set at unscaled time 5.0 and asked at 7.5, this yields the base plus 2.5 seconds.
    const auto elapsed = std::chrono::duration<double>(frames_.unscaledTime() - realTimeAtSet_);
    return *base_ + std::chrono::duration_cast<std::chrono::system_clock::duration>(elapsed);
}

int DeviceClock::UtcOffsetMinutes() const {
    if (base_) {
        return offsetMinutes_;
    }
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return static_cast<int>(local.tm_gmtoff / 60);
}

void DeviceClock::Set(TimePoint utc, int utcOffsetMinutes) {
    base_ = utc;
    realTimeAtSet_ = frames_.unscaledTime();
    offsetMinutes_ = utcOffsetMinutes;
}

}  // namespace engine
