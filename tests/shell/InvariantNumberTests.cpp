/*
 * Runs one table of values through GroupedNumber twice, first as the host stands and then under a
 * locale with decimal commas, expecting the same text both times.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "game/shell/InvariantNumber.h"
#include "tests/shell/CommaDecimalLocale.h"

namespace {

struct NumberCase {
    double value;
    int decimals;
    const char* shown;
};

// Rounding comes before grouping and the sign: 999.999 becomes 1,000.00 and gains a separator,
// while -0.001 rounds to zero and loses its minus.
const NumberCase kCases[] = {
    {0, 2, "0.00"},
    {5.5, 2, "5.50"},
    {30.5, 2, "30.50"},
    {999.999, 2, "1,000.00"},
    {1234.5, 2, "1,234.50"},
    {1234567.891, 2, "1,234,567.89"},
    {-1234.5, 2, "-1,234.50"},
    {-0.001, 2, "0.00"},
    {123456, 0, "123,456"},
    {100, 0, "100"},
    {std::numeric_limits<double>::quiet_NaN(), 2, "NaN"},
    {std::numeric_limits<double>::infinity(), 2, "Infinity"},
    {-std::numeric_limits<double>::infinity(), 2, "-Infinity"},
};

TEST(GroupedNumber, DotDecimalsAndCommaGroups) {
    for (const NumberCase& c : kCases) {
        EXPECT_EQ(dw::GroupedNumber(c.value, c.decimals), c.shown) << c.value;
    }
}

TEST(GroupedNumber, TheHostLocaleChangesNothing) {
    dw::test::CommaDecimalLocale german;
    ASSERT_TRUE(german.active()) << "no comma-decimal locale could be made";
    // Proves that printf formatting really follows the locale now; otherwise the loop below would
    // pass without testing anything.
    char probe[16];
    std::snprintf(probe, sizeof probe, "%.1f", 1.5);
    ASSERT_EQ(std::string(probe), "1,5") << "the locale is not in force";
    for (const NumberCase& c : kCases) {
        EXPECT_EQ(dw::GroupedNumber(c.value, c.decimals), c.shown) << c.value;
    }
}

}  // namespace
