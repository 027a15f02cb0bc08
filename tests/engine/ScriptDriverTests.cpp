/*
 * Checks the text command driver that steers a Runtime: it splits lines into words, runs them in
 * order, and reports success, quit, or an error with its line. The tests run short scripts and
 * then look at the clock, the stored preferences or the JSON dump. Prelude and the number readers
 * are tested directly as static functions, without a Runtime.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <string>
#include <string_view>

#include "engine/Runtime.h"
#include "engine/ScriptDriver.h"

namespace {

using engine::Runtime;
using engine::ScriptDriver;

TEST(ScriptDriver, SplitsWordsAndKeepsQuotedGroups) {
    struct Case {
        const char* line;
        std::vector<std::string> words;
    };
    // Quotes group words and can make an empty one. Inside them a backslash escapes only a quote
    // or another backslash, so the doubled one in the path case becomes single and the quote after
    // it still closes the group.
    const Case cases[] = {
        {"wait 1.5", {"wait", "1.5"}},
        {"  frames\t3  ", {"frames", "3"}},
        {"pref set Name text \"two words\"", {"pref", "set", "Name", "text", "two words"}},
        {"pref set Empty text \"\"", {"pref", "set", "Empty", "text", ""}},
        {R"(pref set Q text "say \"hi\"")", {"pref", "set", "Q", "text", R"(say "hi")"}},
        {R"(pref set B text "C:\\dir\\" x)", {"pref", "set", "B", "text", R"(C:\dir\)", "x"}},
        // Outside quotes, and before any other letter, a backslash is itself.
        {R"(a\"b c" "\n")", {"a\\b c", R"(\n)"}},
        {"", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ScriptDriver::Split(c.line), c.words) << c.line;
    }
}

TEST(ScriptDriver, RunsFramesAndStopsAtQuit) {
    Runtime rt({});
    ScriptDriver d(rt);
    const auto r = d.Run("frames 2\n# comment\nwait 0.5 # trailing comment\nquit\nframes 100\n");
    EXPECT_TRUE(r.ok) << r.error;
    EXPECT_TRUE(r.quit);
    // The count is 2 frames plus 30 for half a second at 60 frames per second. The 100 after quit
    // are not run.
    EXPECT_EQ(rt.clock().frameCount(), 32u);
}

TEST(ScriptDriver, PrefCommandsStoreTypedValues) {
    Runtime rt({});
    ScriptDriver d(rt);
    // The values carry characters that mean something elsewhere: a hash inside quotes, even after
    // an escaped quote, belongs to the text, while the hash after the closing quote starts a
    // comment.
    ASSERT_TRUE(d.Run("pref set A int -7\npref set B bool false\npref set C bytes 0a0B\n"
                      "pref set D text \"x'; --\"\n"
                      "pref set E text \"a \\\" # not a comment\" # a comment\n")
                    .ok);
    EXPECT_EQ(engine::PlayerPrefs::GetString("E"), "a \" # not a comment");
    EXPECT_EQ(engine::PlayerPrefs::GetInt("A"), -7);
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("B"));
    EXPECT_EQ(engine::PlayerPrefs::GetBytes("C"), (engine::Bytes{0x0a, 0x0b}));
    EXPECT_EQ(engine::PlayerPrefs::GetString("D"), "x'; --");
    ASSERT_TRUE(d.Run("pref delete A").ok);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("A"));
    // In turn: a number too big for int, a word that is no bool, an odd count of hex digits, an
    // unsupported type, and a missing value.
    for (const char* bad : {"pref set A int 99999999999", "pref set A bool yes",
                            "pref set A bytes abc", "pref set A float 1", "pref set A int"}) {
        const auto r = d.Run(bad);
        EXPECT_FALSE(r.ok) << bad;
        EXPECT_EQ(r.line, 1);
    }
}

TEST(ScriptDriver, ClockSetsTheDeviceTimeWhichRunsOnWithRealTime) {
    Runtime rt({});
    ScriptDriver d(rt);
    ASSERT_TRUE(d.Run("clock 2026-12-27T19:30:00+09:00").ok);
    const auto start = rt.deviceClock().NowUtc();
    // The stated offset is subtracted to get UTC, 19:30 less 9 hours, and is also kept as 540
    // minutes.
    EXPECT_EQ(std::chrono::system_clock::to_time_t(start), 1798367400);  // 10:30 UTC
    EXPECT_EQ(rt.deviceClock().UtcOffsetMinutes(), 540);
    rt.clock().SetTimeScale(0);  // real time runs on while paused
    rt.RunSeconds(2.0);
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(rt.deviceClock().NowUtc() - start)
            .count();
    // Time advances in whole frames of about 17 ms, so the tolerance leaves room for one frame.
    EXPECT_NEAR(ms, 2000, 20);
    EXPECT_FALSE(d.Run("clock yesterday").ok);
    EXPECT_FALSE(d.Run("clock 2026-12-27T19:30:00*09:00").ok);
}

TEST(ScriptDriver, DumpHoldsSceneTimeObjectsAndPrefs) {
    Runtime rt({});
    ScriptDriver d(rt);
    rt.CreateObject("visible").transform().SetPosition({1.5f, -2, 0});
    rt.CreateObject("hidden").SetActive(false);
    d.AddDumpSection("extra", [] { return nlohmann::json{{"k", 1}}; });
    ASSERT_TRUE(d.Run("pref set Stage int 2\nframes 1").ok);
    const auto j = d.Dump();
    EXPECT_EQ(j["prefs"]["Stage"], 2);
    // Only the active object is listed; the hidden one is left out.
    ASSERT_EQ(j["objects"].size(), 1u);
    EXPECT_EQ(j["objects"][0]["name"], "visible");
    EXPECT_FLOAT_EQ(j["objects"][0]["x"].get<float>(), 1.5f);
    EXPECT_EQ(j["extra"]["k"], 1);
    EXPECT_EQ(j["timeScale"], 1.0);
}

}  // namespace

namespace {

TEST(ScriptDriver, PreludeIsTheLeadingRunOfSeedingLines) {
    const std::string_view script =
        "# seed\npref set Stage int 1\n\nlanguage korean\nframes 3\npref set X int 2\n";
    // Comments and blank lines belong to the prelude, and the first command not in the list ends
    // it. The later pref line is therefore excluded although its command is listed.
    const auto prelude = ScriptDriver::Prelude(script, {"language", "pref", "clock"});
    EXPECT_EQ(prelude, "# seed\npref set Stage int 1\n\nlanguage korean\n");
    EXPECT_EQ(ScriptDriver::Prelude("frames 1\n", {"pref"}), "");
    EXPECT_EQ(ScriptDriver::Prelude("pref delete A", {"pref"}), "pref delete A");
}

TEST(ScriptDriver, ErrorsCountLinesFromTheGivenFirstLine) {
    Runtime rt({});
    ScriptDriver d(rt);
    // The second argument numbers the first line, so the bad command on the second line is
    // reported as 6.
    const auto r = d.Run("frames 1\nnope\n", 5);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.line, 6);
}

TEST(ScriptDriver, ClockTakesRealDatesInTheYearsTheClockHolds) {
    struct Case {
        const char* when;
        // The marker is itself a real time, one second before 1970, so no accepted case can use
        // that second.
        long long utcSeconds;  // -1: refused
        int offset;
    };
    // The accepted years run from 1678 to 2260, with a case on each side of both ends. An offset
    // of -23:59 puts local midnight 23 h 59 min later in UTC, which is 86340 seconds. The rest are
    // dates that do not exist, offsets out of range and misshapen text.
    for (const Case c : {
             Case{"2024-02-29T00:00:00Z", 1709164800, 0},
             Case{"1970-01-01T00:00:00-23:59", 86340, -1439},
             Case{"1678-01-01T00:00:00Z", -9214560000, 0},
             Case{"2260-12-31T23:59:59Z", 9183110399, 0},
             Case{"2026-02-29T00:00:00Z", -1, 0},
             Case{"2026-00-10T00:00:00Z", -1, 0},
             Case{"2026-04-31T00:00:00Z", -1, 0},
             Case{"1677-12-31T23:59:59Z", -1, 0},
             Case{"2261-01-01T00:00:00Z", -1, 0},
             Case{"2026-12-27T19:30:00+24:00", -1, 0},
             Case{"2026-12-27T19:30:00+09:60", -1, 0},
             Case{"2026-12-27T19:30:00+0900", -1, 0},
             Case{"2026-12-27T19:30:00+09:00 ", -1, 0},
             Case{"2026-1-27T19:30:00Z", -1, 0},
         }) {
        SCOPED_TRACE(c.when);
        Runtime rt({});
        ScriptDriver d(rt);
        // The quotes keep the time as one word, so the case with a trailing space reaches the time
        // reader with that space intact.
        const bool ok = d.Run(std::string("clock \"") + c.when + "\"").ok;
        ASSERT_EQ(ok, c.utcSeconds != -1);
        if (ok) {
            EXPECT_EQ(std::chrono::duration_cast<std::chrono::seconds>(
                          rt.deviceClock().NowUtc().time_since_epoch())
                          .count(),
                      c.utcSeconds);
            EXPECT_EQ(rt.deviceClock().UtcOffsetMinutes(), c.offset);
        }
    }
}

TEST(ScriptDriver, NumberReadersTakeWholeFiniteWordsInRange) {
    EXPECT_EQ(ScriptDriver::ParseSeconds("1.5"), 1.5);
    EXPECT_EQ(ScriptDriver::ParseSeconds("1e7"), 1e7);
    // Ten million is the largest value taken, and one more is refused. Negative, infinite,
    // overflowing or partly numeric words fail too, as does a leading space.
    for (const char* bad : {"", "1e7.1", "10000001", "-0.5", "inf", "nan", "1e400", "2s", " 1"}) {
        EXPECT_FALSE(ScriptDriver::ParseSeconds(bad).has_value()) << bad;
    }
    EXPECT_EQ(ScriptDriver::ParseInt("-2147483648"), std::numeric_limits<int>::min());
    EXPECT_FALSE(ScriptDriver::ParseInt("2147483648").has_value());
    // This is 2^32 + 1, which would turn into 1 if it were cut down to 32 bits without a range
    // check.
    EXPECT_FALSE(ScriptDriver::ParseInt("4294967297").has_value());
    EXPECT_EQ(ScriptDriver::ParseCoordinate("-12.5"), -12.5f);
    // 1e39 is a valid double but exceeds the largest float, about 3.4e38.
    for (const char* bad : {"inf", "-inf", "nan", "1e39", "3x"}) {
        EXPECT_FALSE(ScriptDriver::ParseCoordinate(bad).has_value()) << bad;
    }
}

}  // namespace
