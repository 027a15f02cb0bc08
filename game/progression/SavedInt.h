#pragma once

#include <limits>
#include <optional>
#include <string_view>

namespace dw {

// The values a stored int may take, both ends included.
struct SavedRange {
    int min = std::numeric_limits<int>::min();
    int max = std::numeric_limits<int>::max();

    static constexpr SavedRange AtLeast(int low) { return {low, std::numeric_limits<int>::max()}; }
    constexpr bool Contains(int v) const { return v >= min && v <= max; }
};

// What a stored int outside its range reads as.
enum class OutOfRange {
    Ignore,   // as if absent: the caller keeps its default
    Nearest,  // the nearer end of the range
};

// The one way the game reads a stored int. An absent key reads as nothing.
// A key that holds another type (a damaged or foreign save) reads as
// nothing too; a value outside `range` reads as nothing or as the nearer end
// of the range, by `rule`. Either case logs one warning on the channel, so a
// bad save is visible in the log but never reaches the game's arithmetic.
std::optional<int> LoadSavedInt(std::string_view key, SavedRange range, OutOfRange rule,
                                std::string_view channel);

// The same with the caller's default for a key that is absent or unusable.
int LoadSavedInt(std::string_view key, SavedRange range, OutOfRange rule, int fallback,
                 std::string_view channel);

}  // namespace dw
