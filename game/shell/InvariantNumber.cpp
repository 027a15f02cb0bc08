/*
 * Formats numbers as text that is the same under every locale, by building on to_chars. Both
 * functions deal with NaN and the infinities first, then fix up the digits: one adds thousands
 * commas, the other an upper-case exponent.
 */
#include "game/shell/InvariantNumber.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

namespace dw {

std::string GroupedNumber(double value, int decimals) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-Infinity" : "Infinity";
    }
    // Keeps the longest result, about 326 characters with sign and point, inside the buffer.
    decimals = std::clamp(decimals, 0, 15);
    // to_chars never consults the locale; a double has at most 309 integer
    // digits.
    std::array<char, 400> buffer{};
    const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                         std::chars_format::fixed, decimals);
    if (ec != std::errc()) {
        return "NaN";
    }
    std::string_view digits(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
    std::string out;
    if (!digits.empty() && digits.front() == '-') {
        digits.remove_prefix(1);
        // Rounding can leave a negative zero: "-0.00" reads as "0.00".
        if (digits.find_first_not_of("0.") != std::string_view::npos) {
            out.push_back('-');
        }
    }
    // With zero decimals there is no point, and the whole text counts as integer digits.
    const std::size_t point = std::min(digits.find('.'), digits.size());
    for (std::size_t i = 0; i < point; ++i) {
        // Counts digits left before the point: in 1234567.89 the point is at 7, so commas go
        // before indexes 1 and 4, giving 1,234,567.89.
        if (i > 0 && (point - i) % 3 == 0) {
            out.push_back(',');
        }
        out.push_back(digits[i]);
    }
    out.append(digits.substr(point));
    return out;
}

std::string GeneralNumber(float value, int significantDigits) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-Infinity" : "Infinity";
    }
    std::array<char, 64> buffer{};
    char* const first = buffer.data();
    char* const last = first + buffer.size();
    // Zero or less asks for the shortest text that reads back as the same float. Nine digits are
    // enough to tell any two floats apart, hence the cap.
    const auto [end, ec] = significantDigits > 0
                               ? std::to_chars(first, last, value, std::chars_format::general,
                                               std::min(significantDigits, 9))
                               : std::to_chars(first, last, value, std::chars_format::general);
    if (ec != std::errc()) {
        return "NaN";
    }
    std::string out(first, end);
    std::replace(out.begin(), out.end(), 'e', 'E');
    return out == "-0" ? "0" : out;
}

}  // namespace dw
