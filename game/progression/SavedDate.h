#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <ratio>
#include <string>
#include <string_view>

namespace dw {

// A span between two dates, in ticks of 100 ns.
using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

struct StoredDate;

// A moment as the game saves it: ticks of 100 ns since the start of the
// year 1 (UTC). Saved as the decimal text of its 64-bit serialised value:
// the ticks with the date kind in the top two bits (0 a wall-clock date,
// 1 UTC, 2 or 3 a local date whose ticks are of the same instant in UTC).
// The game writes local dates. "0" or no value means never saved.
class SavedDate {
public:
    // The last tick of the year 9999.
    static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;

    constexpr SavedDate() = default;
    constexpr explicit SavedDate(std::int64_t utcTicks) : utcTicks_(utcTicks) {}

    static SavedDate FromUtc(std::chrono::system_clock::time_point utc);
    // The device's clock (the running engine's, which the headless driver
    // can set), held to the range of dates.
    static SavedDate Now();

    // The date in `text`, or nothing when it is "0", empty, not a whole
    // signed 64-bit decimal number or outside the range of dates.
    // `utcOffsetMinutes` places a wall-clock date.
    static std::optional<SavedDate> Parse(std::string_view text, int utcOffsetMinutes);
    // The serialised value of this moment as a local date, in decimal.
    std::string ToText() const;

    // The date under `key` of the preference store, placed with the device
    // clock's offset.
    static StoredDate Load(std::string_view key);
    // Stores ToText() under `key`.
    void Save(std::string_view key) const;

    // This moment moved by `span`, held to the range of dates.
    SavedDate Plus(TimeSpan span) const;

    std::int64_t utcTicks() const { return utcTicks_; }
    constexpr auto operator<=>(const SavedDate&) const = default;
    // this - earlier, computed in 64 bits (dates lie well inside the range).
    TimeSpan operator-(SavedDate earlier) const { return TimeSpan(utcTicks_ - earlier.utcTicks_); }

private:
    std::int64_t utcTicks_ = 0;
};

// What a date key of the preference store holds: the date, or nothing when
// the key is absent or holds "0"; `damaged` when it holds anything else that
// is no date (another type, text that is no number or no date), which counts
// as never saved.
struct StoredDate {
    std::optional<SavedDate> date;
    bool damaged = false;
};

}  // namespace dw
