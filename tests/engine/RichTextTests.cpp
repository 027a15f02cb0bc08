/*
 * Checks the rich text parser, which strips known tags from a string and returns the visible text
 * with runs that carry colour, weight and size. A table pins the plain text and where each run
 * starts. The other tests cover nested styles, counting and cutting by visible characters, and the
 * reading of colours.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/RichText.h"

namespace {

using engine::Color;
using engine::RichText;

struct ParseCase {
    const char* input;
    const char* plain;
    std::vector<std::uint32_t> runStarts;
};

class RichTextParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(RichTextParse, TagsLeaveTheVisibleTextInRuns) {
    const ParseCase& c = GetParam();
    const RichText::Parsed p = RichText::Parse(c.input);
    EXPECT_EQ(p.plain, c.plain);
    std::vector<std::uint32_t> starts;
    std::uint32_t covered = 0;
    for (const auto& run : p.runs) {
        starts.push_back(run.offset);
        // Runs must join without gap or overlap: each begins where the lengths before it end, and
        // together they cover the plain text.
        EXPECT_EQ(run.offset, covered);
        covered += run.length;
    }
    EXPECT_EQ(covered, p.plain.size());
    EXPECT_EQ(starts, c.runStarts);
}

// Offsets count in the plain text, not the input: "red" takes 0 to 3, " and " 3 to 8, and "big"
// starts at 8. An unknown tag or a bad colour stays visible as text, though the closing colour tag
// after the bad one is still dropped. Adjacent tags with no text between them make no empty run.
INSTANTIATE_TEST_SUITE_P(
    Cases, RichTextParse,
    ::testing::Values(
        ParseCase{"plain", "plain", {0}}, ParseCase{"", "", {}},
        ParseCase{"a<b>b</b>c", "abc", {0, 1, 2}},
        ParseCase{"<color=#FF0000>red</color> and <size=20>big</size>", "red and big", {0, 3, 8}},
        ParseCase{"<color=red>unclosed", "unclosed", {0}},
        ParseCase{"1 < 2 and <unknown> tag", "1 < 2 and <unknown> tag", {0}},
        ParseCase{"<color=#GG0000>bad</color>", "<color=#GG0000>bad", {0}},
        ParseCase{"<b><i>x</i></b>", "x", {0}}));

TEST(RichText, RunsCarryColourStyleAndSizeWithNesting) {
    const auto p = RichText::Parse("<color=#00FF0080>g<b>b<size=10>s</size></b></color>w");
    ASSERT_EQ(p.runs.size(), 4u);
    // The last two hex digits are alpha: 80 is 128 of 255.
    EXPECT_EQ(p.runs[0].color, (Color{0, 1, 0, 128.0f / 255}));
    EXPECT_FALSE(p.runs[0].bold);
    EXPECT_TRUE(p.runs[1].bold);
    EXPECT_EQ(p.runs[2].size, 10);
    EXPECT_TRUE(p.runs[2].bold);
    EXPECT_EQ(p.runs[3].color, Color::white());
    EXPECT_FALSE(p.runs[3].bold);
}

TEST(RichText, CountsAndCutsByVisibleCodePoints) {
    const std::string korean = "<color=yellow>보물</color>을 찾았다";
    EXPECT_EQ(RichText::VisibleLength(korean), 7u);
    // Tags cost nothing towards the limit. Opening tags before the cut are kept, and a closing tag
    // is kept once the text before it is complete, so a cut at 1 leaves the colour open and a cut
    // at 2 closes it.
    EXPECT_EQ(RichText::Truncate(korean, 0), "<color=yellow>");
    EXPECT_EQ(RichText::Truncate(korean, 1), "<color=yellow>보");
    EXPECT_EQ(RichText::Truncate(korean, 2), "<color=yellow>보물</color>");
    EXPECT_EQ(RichText::Truncate(korean, 99), korean);
    EXPECT_EQ(RichText::Parse(RichText::Truncate(korean, 3)).plain, "보물을");
}

TEST(RichText, ColourNamesAndHexCodes) {
    EXPECT_EQ(RichText::ParseColor("#FFFFFF"), Color::white());
    EXPECT_EQ(RichText::ParseColor("black"), Color::black());
    EXPECT_FALSE(RichText::ParseColor("#FFF").has_value());
    EXPECT_FALSE(RichText::ParseColor("purple-ish").has_value());
}

}  // namespace
