/*
 * Checks the script language of the headless binary through its exit status, error text and dumps.
 * One test writes prefs of several types, reads them back from a dump and runs again on the same
 * store; the other feeds in faulty scripts and expects status 1 with the failing line named.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/app/BinaryRun.h"

namespace {

// Drives the real binary headless, the way soak runs and golden tests do.
class HeadlessBinary : public ::testing::Test, protected dw::testing::BinaryRun {};

TEST_F(HeadlessBinary, ScriptSetsPrefsAndDumpsThemAcrossRuns) {
    const std::string dump1 = (Dir() / "one.json").string();
    ASSERT_EQ(RunScript("# seed the store before the boot scene loads\n"
                        "language korean\n"
                        "pref set Stage int 1\n"
                        "pref set Tutorial bool true\n"
                        "pref set Name text \"say \\\"hi\\\"; DROP TABLE prefs\"\n"
                        "pref set Blob bytes 00ff10\n"
                        "frames 3\n"
                        "dump " +
                        dump1 + "\n"),
              0);
    auto j = Dump("one");
    ASSERT_FALSE(j.is_discarded());
    EXPECT_EQ(j["prefs"]["Stage"], 1);
    EXPECT_EQ(j["prefs"]["Tutorial"], true);
    EXPECT_EQ(j["prefs"]["Blob"]["bytes"], "00ff10");
    // The script's escaped quotes arrive as plain quotes, and the semicolon and SQL words are
    // stored as ordinary text.
    EXPECT_EQ(j["prefs"]["Name"], "say \"hi\"; DROP TABLE prefs");
    EXPECT_TRUE(j.contains("scene"));
    EXPECT_TRUE(j["objects"].is_array());

    // The store is durable: a second run sees what the first wrote.
    const std::string dump2 = (Dir() / "two.json").string();
    // Stage is not set again, so finding it in this dump proves that it was saved; Blob must be
    // gone.
    ASSERT_EQ(RunScript("pref delete Blob\ndump " + dump2 + "\n"), 0);
    auto k = Dump("two");
    EXPECT_EQ(k["prefs"]["Stage"], 1);
    EXPECT_FALSE(k["prefs"].contains("Blob"));
}

TEST_F(HeadlessBinary, ScriptErrorsExitNonZeroWithTheLineNumber) {
    struct Case {
        const char* script;
        const char* where;
    };
    for (const Case c : {Case{"frames 1\nbogus\n", ":2:"}, Case{"wait x\n", ":1:"},
                         Case{"frames 1\n\npref set K int notanumber\n", ":3:"},
                         Case{"until-scene 9 0.1\n", ":1:"},
                         Case{"pref set A int 1\nframes 1\nlanguage korean\n", ":3:"}}) {
        EXPECT_EQ(RunScript(c.script), 1) << c.script;
        const std::string err = Errors();
        EXPECT_NE(err.find(c.where), std::string::npos) << err;
    }
}

}  // namespace
