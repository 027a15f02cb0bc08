/*
 * Runs a table of doubles through TruncatedTo for two integer widths. Fractions are cut toward
 * zero, NaN gives 0, and values beyond a type's range stop at its limit.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "engine/Math.h"

namespace {

using engine::TruncatedTo;

TEST(TruncatedTo, CutsTowardZeroAndHoldsAtTheIntegersLimits) {
    struct Case {
        double v;
        long long asLong;
        int asInt;
    };
    const double inf = std::numeric_limits<double>::infinity();
    // 2147483648.0 is one past INT_MAX, so the int result stops there while long long holds it
    // exactly; 9.3e18 is past both.
    for (const Case c : {
             Case{2.9, 2, 2},
             Case{-2.9, -2, -2},
             Case{0.0, 0, 0},
             Case{std::nan(""), 0, 0},
             Case{inf, LLONG_MAX, INT_MAX},
             Case{-inf, LLONG_MIN, INT_MIN},
             Case{1e300, LLONG_MAX, INT_MAX},
             Case{2147483647.0, 2147483647, INT_MAX},
             Case{2147483648.0, 2147483648, INT_MAX},
             Case{-2147483648.5, -2147483648, INT_MIN},
             Case{9.3e18, LLONG_MAX, INT_MAX},
             Case{static_cast<double>(std::numeric_limits<float>::max()), LLONG_MAX, INT_MAX},
         }) {
        SCOPED_TRACE(c.v);
        EXPECT_EQ(TruncatedTo<long long>(c.v), c.asLong);
        EXPECT_EQ(TruncatedTo<int>(c.v), c.asInt);
    }
}

}  // namespace
