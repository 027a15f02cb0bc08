#include <gtest/gtest.h>

#include <climits>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "game/world/GameTag.h"
#include "tests/app/BinaryRun.h"

namespace {

// Bad input to the real binary: damaged stored values, malformed script
// lines and a scene load racing the fade. Whatever comes in, the program
// neither crashes nor trips a sanitizer.
class BadInput : public ::testing::Test, protected dw::testing::BinaryRun {
protected:
    bool SanitizerQuiet() const {
        const std::string log = Errors();
        return log.find("runtime error") == std::string::npos &&
               log.find("Sanitizer") == std::string::npos;
    }
};

// Every key the game stores, the prefixed ones with each suffix in use, and
// cells of stage 0 around the hero's start.
std::vector<std::string> StoredKeys() {
    using Key = dw::GameTag::LocalKey;
    std::vector<std::string> keys;
    for (int k = 0; k < dw::GameTag::ValueCount<Key>(); ++k) {
        const auto key = static_cast<Key>(k);
        if (key != Key::Relic_Level && key != Key::MapPaperBools && key != Key::Tutorial) {
            keys.emplace_back(dw::GameTag::Name(key));
        }
    }
    for (int relic = 1; relic <= 9; ++relic) {
        keys.push_back("Relic_Level" + std::to_string(relic));
    }
    for (int stage = 0; stage <= 5; ++stage) {
        keys.push_back("MapPaperBools" + std::to_string(stage));
    }
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 8; ++column) {
            keys.push_back("0_" + std::to_string(row) + "_" + std::to_string(column));
        }
    }
    return keys;
}

// Into stage 0 through the lobby (the tutorial is marked done so the stage
// panel is reachable), a few strokes, home and back into the lobby.
constexpr std::string_view kPlay =
    "until-scene 1\n"
    "wait 1\n"
    "tap TitleManager::TapToStart\n"
    "wait 2.5\n"
    "dump {dir}/lobby.json\n"
    "tap 621 800\n"
    "wait 0.5\n"
    "tap MapSelectionManager::OnClickPlayButton\n"
    "until-scene 2 20\n"
    "wait 2.5\n"
    "dump {dir}/start.json\n"
    "stick Down 2\n"
    "stick RightDown 1\n"
    "stick Left 1\n"
    "wait 1\n"
    "dump {dir}/played.json\n";

TEST_F(BadInput, EveryStoredKeyWithABadValueStillPlays) {
    // Each kind of bad value goes under every key at once: wrong types,
    // the limits of a 32-bit int and values far out of any range.
    struct Case {
        const char* what;
        const char* type;
        const char* value;
    };
    for (const Case c : {Case{"int max", "int", "2147483647"},
                         Case{"int min", "int", "-2147483648"}, Case{"minus one", "int", "-1"},
                         Case{"a million", "int", "1000000"}, Case{"text", "text", "\"12 apples\""},
                         Case{"bytes", "bytes", "00ff"}, Case{"bool", "bool", "true"}}) {
        SCOPED_TRACE(c.what);
        dw::testing::BinaryRun run;
        std::ostringstream script;
        for (const std::string& key : StoredKeys()) {
            script << "pref set " << key << ' ' << c.type << ' ' << c.value << '\n';
        }
        script << "pref set Tutorial bool true\n" << kPlay;
        EXPECT_EQ(run.RunScript(script.str()), 0) << run.Errors();
        const std::string log = run.Errors();
        EXPECT_EQ(log.find("runtime error"), std::string::npos) << log;
        EXPECT_EQ(log.find("Sanitizer"), std::string::npos) << log;
        const auto played = run.Dump("played");
        ASSERT_FALSE(played.is_discarded()) << log;
        EXPECT_EQ(played["scene"], 2) << "the stage started and is still running";
        if (std::string_view(c.what) == "int max") {
            // The stage start counts a try: held at the limit, not wrapped.
            EXPECT_EQ(played["prefs"]["PyramidTryCount"], INT_MAX);
        }
    }
}

TEST_F(BadInput, MalformedLinesAreRefusedWithTheirLineNumber) {
    // Each line follows a good one, so the refusal names line 2.
    for (const char* line : {
             "wait 40000000",  // past the longest run
             "wait 1e300",
             "wait inf",
             "wait nan",
             "wait -1",
             "wait 1 2",
             "frames 4294967297",  // wraps a 32-bit int
             "frames 2147483648",
             "frames 1.5",
             "frames -1",
             "until-scene 2 1e10",
             "until-scene 2 inf",
             "until-scene 99999999999 1",
             "clock 2026-13-01T00:00:00Z",  // month 13
             "clock 2026-02-30T00:00:00Z",  // 30 February
             "clock 2025-02-29T00:00:00Z",  // not a leap year
             "clock 2026-12-27T19:30:00+99:99",
             "clock 2026-12-27T19:30:00+09:00junk",
             "clock 2026-12-27T19:30:00Zjunk",
             "clock 0000-01-01T00:00:00Z",
             "clock 0001-01-01T00:00:00Z",
             "clock 9999-12-31T23:59:59Z",
             "clock 2026-12-27T24:00:00Z",
             "clock 2026-12-27T19:60:00Z",
             "clock 2026-12-27T19:30:61Z",
             "clock 2026-12-27 19:30:00",
             "clock -2026-12-27T19:30:00Z",
             "pointer move inf -inf",
             "pointer down nan 10",
             "pointer down 1e300 10",
             "pointer up 10 inf",
             "tap inf 5",
             "tap 5 nan",
             "stick Down 1e300",
             "stick Down inf",
             "stick Down 40000000",
             "stick Down 99999999999999999999",
             "quit now",
             "key D down later",
             "pref set Stage int 1 2",
             "tap 5 5 5",
             "dump a b",
         }) {
        SCOPED_TRACE(line);
        EXPECT_EQ(RunScript(std::string("frames 1\n") + line + "\nframes 1\n"), 1);
        const std::string err = Errors();
        EXPECT_NE(err.find(":2:"), std::string::npos) << err;
        EXPECT_TRUE(SanitizerQuiet()) << err;
    }
}

TEST_F(BadInput, TheClockTakesEveryYearItCanHold) {
    for (const char* when : {"1678-01-01T00:00:00Z", "2024-02-29T12:00:00+14:00",
                             "2260-12-31T23:59:59-23:59", "2026-12-27T19:30:00"}) {
        SCOPED_TRACE(when);
        EXPECT_EQ(RunScript(std::string("clock ") + when + "\nwait 1\nquit\n"), 0) << Errors();
        EXPECT_TRUE(SanitizerQuiet()) << Errors();
    }
}

TEST_F(BadInput, ADumpWritesBrokenTextWithReplacementCharacters) {
    // A stored text that is not UTF-8 (a lone continuation byte, a cut-off
    // sequence) stays in the store; every dump still writes.
    ASSERT_EQ(RunScript("pref set Broken text \"a\x80z\"\npref set Cut text \"\xe2\x82\"\n"
                        "frames 2\ndump {dir}/one.json\n"),
              0)
        << Errors();
    ASSERT_EQ(RunScript("frames 1\ndump {dir}/two.json\n"), 0) << Errors();
    for (const char* name : {"one", "two"}) {
        const auto dump = Dump(name);
        ASSERT_FALSE(dump.is_discarded()) << name;
        EXPECT_EQ(dump["prefs"]["Broken"], "a\xEF\xBF\xBDz") << name;
        EXPECT_EQ(dump["prefs"]["Cut"], "\xEF\xBF\xBD") << name;
    }
}

TEST_F(BadInput, ASceneLoadDuringTheFadesLoadTakesTheCoverAway) {
    // In the demo scene the Lobby button fades out and loads the lobby
    // asynchronously; key D loads the demo scene again while that load is
    // under way. The fade gives up its load, and its cover goes.
    ASSERT_EQ(RunScript("pref set Tutorial bool true\n"
                        "until-scene 1\n"
                        "wait 1\n"
                        "tap TitleManager::TapToStart\n"
                        "wait 2.5\n"
                        "tap DemoButton\n"
                        "wait 2\n"
                        "dump {dir}/demo.json\n"
                        "tap LobbyButton\n"
                        "wait 1.1\n"  // the fade-in ends and its load starts
                        "dump {dir}/loading.json\n"
                        "key D down\n"
                        "frames 1\n"
                        "key D up\n"
                        "wait 3\n"
                        "dump {dir}/after.json\n"
                        "tap LobbyButton\n"
                        "until-scene 1 10\n"
                        "dump {dir}/lobby.json\n"),
              0)
        << Errors();
    const auto loading = Dump("loading");
    ASSERT_FALSE(loading.is_discarded());
    EXPECT_TRUE(dw::testing::HasActiveObject(loading, "GameFadePanel")) << "the cover is up";
    const auto after = Dump("after");
    ASSERT_FALSE(after.is_discarded());
    EXPECT_FALSE(dw::testing::HasActiveObject(after, "GameFadePanel")) << "the cover went away";
    EXPECT_NE(Errors().find("gave up"), std::string::npos) << Errors();
    const auto lobby = Dump("lobby");
    ASSERT_FALSE(lobby.is_discarded());
    EXPECT_EQ(lobby["scene"], 1) << "taps reach the scene again";
    EXPECT_TRUE(SanitizerQuiet()) << Errors();
}

TEST_F(BadInput, TheOptionsStayShutOnceTheHeroHasFallen) {
    // The options pause the game. Opened while the hero falls, they stood
    // paused under the result panel that came next, and the result's Lobby
    // button then started a fade that never ran: its cover stayed up for
    // good. Whichever way the player reaches for the options, the result
    // stands with the time running and its Lobby button leads home.
    for (const std::string opener : {"key Escape down\nkey Escape up", "tap OptionButton"}) {
        SCOPED_TRACE(opener);
        // Stage 5's first stroke costs a level-1 hero more than his health.
        ASSERT_EQ(RunScript("pref set Tutorial bool true\n"
                            "pref set Stage int 5\n"
                            "until-scene 1\n"
                            "wait 1\n"
                            "tap TitleManager::TapToStart\n"
                            "wait 2.5\n"
                            "tap 621 800\n"
                            "wait 0.5\n"
                            "tap MapSelectionManager::OnClickPlayButton\n"
                            "until-scene 2\n"
                            "wait 2.5\n"
                            "stick Down 1.5\n"
                            "dump {dir}/fallen.json\n" +
                            opener +
                            "\n"
                            "wait 3\n"
                            "dump {dir}/result.json\n"
                            "tap ResultManager::GoToLoby\n"
                            "until-scene 1 20\n"
                            "wait 1\n"
                            "dump {dir}/lobby.json\n"),
                  0)
            << Errors();
        const auto fallen = Dump("fallen");
        ASSERT_FALSE(fallen.is_discarded());
        EXPECT_EQ(fallen["hero"]["dead"], true);
        const auto result = Dump("result");
        ASSERT_FALSE(result.is_discarded());
        EXPECT_TRUE(dw::testing::HasActiveObject(result, "ResultPanel"));
        EXPECT_FALSE(dw::testing::HasActiveObject(result, "OptionPanel"));
        EXPECT_EQ(result["timeScale"], 1.0);
        const auto lobby = Dump("lobby");
        ASSERT_FALSE(lobby.is_discarded());
        EXPECT_FALSE(dw::testing::HasActiveObject(lobby, "GameFadePanel")) << "the cover went away";
        EXPECT_TRUE(SanitizerQuiet()) << Errors();
    }
}

}  // namespace
