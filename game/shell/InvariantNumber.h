#pragma once

#include <string>

namespace dw {

// Numbers as the game's labels show them, the same on every machine: the
// host's locale (LANG, LC_NUMERIC) never changes the decimal point or the
// group separator.

// value rounded to `decimals` places with "." as the decimal point and ","
// between groups of three digits ("N2": 1234.5 gives "1,234.50"). Not a
// number gives "NaN", an infinity "Infinity" or "-Infinity".
std::string GroupedNumber(double value, int decimals);

}  // namespace dw
