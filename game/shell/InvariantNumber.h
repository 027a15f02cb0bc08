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

// A float in the general number format with at most `significantDigits`
// significant digits and no fixed decimals (7: 2.99f gives "2.99", 15.99f
// "15.99"); 0 gives the shortest text that reads back as the same float
// (4.9f gives "4.9"). Large and small values take an exponent ("1E+07").
std::string GeneralNumber(float value, int significantDigits);

}  // namespace dw
