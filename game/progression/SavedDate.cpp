#include "game/progression/SavedDate.h"

#include <algorithm>
#include <charconv>

#include "engine/DeviceClock.h"
#include "engine/PlayerPrefs.h"
#include "engine/Runtime.h"

namespace dw {
namespace {

// Ticks from the year 1 to the Unix epoch.
constexpr std::int64_t kEpochTicks = 621'355'968'000'000'000;
constexpr std::int64_t kTicksPerMinute = 600'000'000;
constexpr std::uint64_t kKindShift = 62;
constexpr std::uint64_t kTicksMask = (std::uint64_t{1} << kKindShift) - 1;
constexpr std::uint64_t kLocalKind = 2;

}  // namespace

SavedDate SavedDate::FromUtc(std::chrono::system_clock::time_point utc) {
    // Microseconds since the epoch fit in 64 bits for every date a clock
    // can show; held to the range of dates past that.
    const std::int64_t micros =
        std::chrono::duration_cast<std::chrono::microseconds>(utc.time_since_epoch()).count();
    constexpr std::int64_t kMaxMicros = (kMaxTicks - kEpochTicks) / 10;
    constexpr std::int64_t kMinMicros = -kEpochTicks / 10;
    return SavedDate(kEpochTicks + std::clamp(micros, kMinMicros, kMaxMicros) * 10);
}

SavedDate SavedDate::Now() {
    return FromUtc(engine::Runtime::Current().deviceClock().NowUtc());
}

std::optional<SavedDate> SavedDate::Parse(std::string_view text, int utcOffsetMinutes) {
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || at != end || value == 0) {
        return std::nullopt;
    }
    const auto bits = static_cast<std::uint64_t>(value);
    const auto ticks = static_cast<std::int64_t>(bits & kTicksMask);
    if (ticks > kMaxTicks) {
        return std::nullopt;
    }
    if ((bits >> kKindShift) != 0) {
        return SavedDate(ticks);
    }
    // A wall-clock date: the local time of this device.
    const std::int64_t utc = ticks - std::int64_t{utcOffsetMinutes} * kTicksPerMinute;
    if (utc < 0 || utc > kMaxTicks) {
        return std::nullopt;
    }
    return SavedDate(utc);
}

std::string SavedDate::ToText() const {
    const std::uint64_t bits =
        (kLocalKind << kKindShift) | (static_cast<std::uint64_t>(utcTicks_) & kTicksMask);
    return std::to_string(static_cast<std::int64_t>(bits));
}

StoredDate SavedDate::Load(std::string_view key) {
    if (!engine::PlayerPrefs::HasKey(key)) {
        return {};
    }
    // A key of another type reads as the empty text, which is no date.
    const std::string text = engine::PlayerPrefs::GetString(key, "");
    if (text == "0") {
        return {};
    }
    const int offset = engine::Runtime::Current().deviceClock().UtcOffsetMinutes();
    std::optional<SavedDate> date = Parse(text, offset);
    return {.date = date, .damaged = !date.has_value()};
}

void SavedDate::Save(std::string_view key) const {
    engine::PlayerPrefs::SetString(key, ToText());
}

SavedDate SavedDate::Plus(TimeSpan span) const {
    // Both lie inside the range of dates (a span of at most its width), so
    // the sum cannot overflow 64 bits before it is held.
    const std::int64_t ticks = std::clamp(span.count(), -kMaxTicks, kMaxTicks);
    return SavedDate(std::clamp(utcTicks_ + ticks, std::int64_t{0}, kMaxTicks));
}

}  // namespace dw
