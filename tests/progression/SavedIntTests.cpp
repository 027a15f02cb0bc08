/*
 * Checks how an int preference is read back when it is absent, in range, out of range or of
 * another type. Each case seeds one key, reads it through LoadSavedInt with a fallback of 7, then
 * compares the result, the number of warnings and the stored value. The last test covers the call
 * without a fallback, which answers with an empty optional instead.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <limits>
#include <optional>
#include <string>

#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Runtime.h"
#include "game/progression/SavedInt.h"

namespace {

using dw::LoadSavedInt;
using dw::OutOfRange;
using dw::SavedRange;

constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();

struct StoredCase {
    const char* what;
    std::optional<engine::PrefValue> stored;  // nothing: the key is absent
    SavedRange range;
    OutOfRange rule;
    int expected;  // with a fallback of 7
    bool warns;
};

class SavedIntRead : public testing::TestWithParam<StoredCase> {
protected:
    // Built anew for each case, as the absent case needs a store in which no other case has left
    // its key.
    engine::Runtime runtime{{}};
};

TEST_P(SavedIntRead, ReadsTheValueTheDefaultOrTheNearestEnd) {
    const StoredCase& c = GetParam();
    if (c.stored) {
        runtime.prefs().Set("Key", *c.stored);
    }
    // Opened after the seeding, so that it counts only what is logged from the read on.
    engine::LogCapture log;
    EXPECT_EQ(LoadSavedInt("Key", c.range, c.rule, 7, "test"), c.expected);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), c.warns ? 1 : 0) << "one warning per read";
    if (c.warns) {
        EXPECT_TRUE(log.Contains("\"Key\""));
    }
    // Reading never repairs or deletes the stored value.
    EXPECT_EQ(runtime.prefs().Get("Key"), c.stored);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SavedIntRead,
    testing::Values(StoredCase{"absent", std::nullopt, {0, 5}, OutOfRange::Ignore, 7, false},
                    StoredCase{"inside", 3, {0, 5}, OutOfRange::Ignore, 3, false},
                    StoredCase{"low end", 0, {0, 5}, OutOfRange::Nearest, 0, false},
                    StoredCase{"high end", 5, {0, 5}, OutOfRange::Nearest, 5, false},
                    StoredCase{"above, ignored", 6, {0, 5}, OutOfRange::Ignore, 7, true},
                    StoredCase{"below, ignored", -1, {0, 5}, OutOfRange::Ignore, 7, true},
                    StoredCase{"above, nearest", kMax, {0, 5}, OutOfRange::Nearest, 5, true},
                    StoredCase{"below, nearest", kMin, {0, 5}, OutOfRange::Nearest, 0, true},
                    StoredCase{"text", std::string("3"), {0, 5}, OutOfRange::Nearest, 7, true},
                    StoredCase{"bool", true, {0, 5}, OutOfRange::Nearest, 7, true},
                    StoredCase{"bytes", engine::Bytes{3}, {0, 5}, OutOfRange::Nearest, 7, true},
                    StoredCase{"int limits, full range", kMin, {}, OutOfRange::Ignore, kMin, false},
                    StoredCase{"at least 0", kMax, SavedRange::AtLeast(0), OutOfRange::Ignore, kMax,
                               false}),
    [](const testing::TestParamInfo<StoredCase>& caseInfo) {
        // GoogleTest takes only letters, digits and underscores in a case name, so "above,
        // ignored" becomes "above__ignored". Two texts that differ only in punctuation would
        // collide.
        std::string name = caseInfo.param.what;
        for (char& ch : name) {
            // The cast matters because isalnum is undefined for a negative char.
            if (!std::isalnum(static_cast<unsigned char>(ch))) {
                ch = '_';
            }
        }
        return name;
    });

TEST(SavedIntRead, WithoutAFallbackAnUnusableValueReadsAsNothing) {
    engine::Runtime runtime{{}};
    runtime.prefs().Set("Key", 9);
    EXPECT_EQ(LoadSavedInt("Key", {0, 5}, OutOfRange::Ignore, "test"), std::nullopt);
    // 9 lies past the end at 5, so Ignore gives nothing and Nearest gives 5. An absent key has no
    // nearest end and reads as nothing even under Nearest.
    EXPECT_EQ(LoadSavedInt("Key", {0, 5}, OutOfRange::Nearest, "test"), 5);
    EXPECT_EQ(LoadSavedInt("Missing", {0, 5}, OutOfRange::Nearest, "test"), std::nullopt);
}

}  // namespace
