/*
 * Plays scripted sessions in the real binary and judges them by the JSON dumps, event log and help
 * text they leave behind. A session is a start constant, which ends inside a run, joined to steps
 * that act and write dumps; RunScript has to return 0 before Dump is read. The two arrow-key tests
 * compare a dump from before the key press with one from after it, the Escape test walks a table
 * of panels, and the last two check the start-up identity and the command line.
 */
#include <gtest/gtest.h>

#include <stdlib.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "platform/HostIdentity.h"
#include "tests/app/BinaryRun.h"

namespace {

using dw::testing::HasActiveObject;

// The desktop's own controls, through the real binary: the keys that stand
// for the joystick and the back key. Screen points are pixels of the
// logical 1242 x 2208 screen, origin at the bottom-left (the pyramid at
// 621 800, the stage panel's start button at 621 674).
constexpr const char* kStartStageOne =
    "pref set Stage int 1\n"
    "pref set Tutorial bool true\n"
    "until-scene 1\n"
    "wait 1\n"
    "tap TitleManager::TapToStart\n"
    "wait 2.5\n"
    "tap 621 800\n"
    "wait 0.5\n"
    "tap 621 674\n"
    "until-scene 2\n"
    "wait 2.5\n";

// Stage is 2 here, not 1 as above, because that is what unlocks the lobby's endless button;
// without it the tap on InfinityGameButton would have nothing to open.
constexpr const char* kStartTheEndlessMode =
    "pref set Stage int 2\n"
    "pref set Tutorial bool true\n"
    "pref set InfinityScore int 1\n"
    "until-scene 1\n"
    "wait 1\n"
    "tap TitleManager::TapToStart\n"
    "wait 2.5\n"
    "tap InfinityGameButton\n"
    "wait 0.5\n"
    "tap InfinityStartButton\n"
    "until-scene 3\n"
    "wait 1.5\n";

// Dig a little, then end the run through the options' home button: the
// result panel covers the joystick. The arrow key then goes down and stays
// down for three seconds.
constexpr const char* kHoldDownUnderTheResult =
    "stick Down 1.5\n"
    "wait 0.3\n"
    "tap OptionButton\n"
    "wait 0.5\n"
    "tap HomeButton\n"
    "wait 1.5\n"
    "dump {dir}/before.json\n"
    "key Down down\n"
    "wait 3\n"
    "dump {dir}/after.json\n"
    "key Down up\n";

// GoogleTest builds a new fixture for each TEST_F, while several RunScript calls inside one test
// share its directory and so its saved prefs.
class DesktopControls : public ::testing::Test, protected dw::testing::BinaryRun {};

TEST_F(DesktopControls, TheArrowKeysDoNotReachTheHeroUnderTheStagedResult) {
    // One operand has to be a std::string, since two const char pointers cannot be added.
    ASSERT_EQ(RunScript(std::string(kStartStageOne) + kHoldDownUnderTheResult), 0) << Errors();
    const auto before = Dump("before");
    const auto after = Dump("after");
    // The dumps are const, and looking up a missing key in a const json is undefined, so unusable
    // dumps must end the test before the first lookup.
    ASSERT_FALSE(before.is_discarded());
    ASSERT_FALSE(after.is_discarded());
    ASSERT_TRUE(HasActiveObject(before, "ResultPanel"));
    // This keeps the comparisons below meaningful: the hero did move in this run when the stick
    // was held, so an unchanged grid afterwards means that the key was ignored, not that the hero
    // could never dig.
    EXPECT_GT(before["grid"]["player"][1].get<int>(), 0) << "the stick dug before the result";
    // Whole subtrees are compared, so a change to any value within them during the three seconds
    // fails the test.
    EXPECT_EQ(after["grid"], before["grid"]);
    EXPECT_EQ(after["wallet"], before["wallet"]);
    EXPECT_EQ(after["hero"], before["hero"]);
    EXPECT_EQ(after["result"], before["result"]);
}

TEST_F(DesktopControls, TheArrowKeysDoNotReachTheHeroUnderTheEndlessResult) {
    ASSERT_EQ(RunScript(std::string(kStartTheEndlessMode) + kHoldDownUnderTheResult), 0)
        << Errors();
    const auto before = Dump("before");
    const auto after = Dump("after");
    ASSERT_FALSE(before.is_discarded());
    ASSERT_FALSE(after.is_discarded());
    ASSERT_TRUE(HasActiveObject(before, "InfinityResultPanel"));
    EXPECT_EQ(after["endless"], before["endless"]);
    EXPECT_EQ(after["wallet"], before["wallet"]);
    EXPECT_EQ(after["infinity"], before["infinity"]);
    // The best score is saved as soon as a dig passes it, so a hero still moving under the panel
    // could show up here as well as in the live counters.
    EXPECT_EQ(after["prefs"]["InfinityScore"], before["prefs"]["InfinityScore"]);
}

// Escape closes the topmost open panel through its own close; in a run with
// nothing open it opens the options; the result panels have no way back.
TEST_F(DesktopControls, EscapeClosesTheTopPanelOrOpensTheOptionsInARun) {
    struct Case {
        const char* name;
        std::string setUp;   // leaves the panel `panel` open
        const char* panel;   // active before the key
        bool openAfter;      // still active after it
        const char* opened;  // a panel the key opens, if any
    };
    // The frame between down and up lets the game see the key held before it is released, and the
    // second after it gives the panel time to close or open.
    const std::string escape = "key Escape down\nframes 1\nkey Escape up\nwait 1\n";
    // The rows share one store, so prefs written by one are still there for the next: the stat
    // shop row sets no Stage and runs with what earlier rows left. A row that depends on a pref
    // should set it in its own setUp.
    const std::vector<Case> cases = {
        {"stage panel",
         "pref set Stage int 1\npref set Tutorial bool true\nuntil-scene 1\nwait 1\n"
         "tap TitleManager::TapToStart\nwait 2.5\ntap 621 800\nwait 0.5\n",
         "MapSelectionPanel", false, nullptr},
        {"endless panel",
         "pref set Stage int 2\npref set Tutorial bool true\nuntil-scene 1\nwait 1\n"
         "tap TitleManager::TapToStart\nwait 2.5\ntap InfinityGameButton\nwait 0.5\n",
         "InfinityPanel", false, nullptr},
        {"options", std::string(kStartStageOne) + "tap OptionButton\nwait 0.5\n", "OptionPanel",
         false, nullptr},
        {"bag", std::string(kStartStageOne) + "tap BagButton\nwait 0.5\n", "BagPanel", false,
         nullptr},
        {"stat shop",
         "pref set Tutorial bool true\nuntil-scene 1\nwait 1\n"
         "tap TitleManager::TapToStart\nwait 2.5\ntap StatShopButton\nwait 0.5\n",
         "StatShopPanel", false, nullptr},
        {"relic shop",
         "pref set Tutorial bool true\nuntil-scene 1\nwait 1\n"
         "tap TitleManager::TapToStart\nwait 2.5\ntap RelicShopButton\nwait 0.5\n",
         "RelicShopPanel", false, nullptr},
        {"idle reward",
         "pref set Tutorial bool true\npref set Relic_Level7 int 1\nuntil-scene 1\nwait 1\n"
         "tap TitleManager::TapToStart\nwait 2.5\ntap TimeRewardButton\nwait 0.5\n",
         "TimeRewardPanel", false, nullptr},
        {"nothing open in a run", std::string(kStartStageOne), "GameCanvas", true, "OptionPanel"},
        {"staged result",
         std::string(kStartStageOne) + "tap OptionButton\nwait 0.5\ntap HomeButton\nwait 1.5\n",
         "ResultPanel", true, nullptr},
        {"endless result",
         std::string(kStartTheEndlessMode) +
             "tap OptionButton\nwait 0.5\ntap HomeButton\nwait 1.5\n",
         "InfinityResultPanel", true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row overwrites the same two dump files. A failed run ends the whole test here, so a
        // later row never reads the dumps of an earlier one; the EXPECT checks below let the
        // remaining rows go on.
        ASSERT_EQ(
            RunScript(c.setUp + "dump {dir}/open.json\n" + escape + "dump {dir}/closed.json\n"), 0)
            << Errors();
        const auto open = Dump("open");
        const auto closed = Dump("closed");
        // Without this a row whose setUp failed to open its panel would pass, as a panel that
        // never opened also counts as closed.
        ASSERT_TRUE(HasActiveObject(open, c.panel));
        EXPECT_EQ(HasActiveObject(closed, c.panel), c.openAfter);
        if (c.opened != nullptr) {
            EXPECT_FALSE(HasActiveObject(open, c.opened));
            EXPECT_TRUE(HasActiveObject(closed, c.opened));
            EXPECT_EQ(closed["timeScale"], 0) << "the options pause the run";
        } else {
            // Escape must do one thing per press: closing a panel may not also bring up the
            // options. For the options row this repeats the check on its own panel, and for the
            // result rows it shows that the key opened nothing.
            EXPECT_FALSE(HasActiveObject(closed, "OptionPanel")) << "nothing opens beneath";
        }
    }
}

// The attribution stand-in gets the host's identity at start-up: an id
// derived from the machine id (never the id itself) and the currency of the
// monetary locale, here the C locale's, which names none.
TEST_F(DesktopControls, TheAttributionServiceGetsTheHostsIdentity) {
    const char* saved = getenv("LC_ALL");
    // The value is copied because the pointer from getenv may no longer be valid once setenv
    // changes the variable.
    const std::string savedValue = saved ? saved : "";
    // LC_ALL overrides the other locale variables, so the child process sees the C locale whatever
    // the host uses.
    setenv("LC_ALL", "C", 1);
    const int status = RunScript("until-scene 1\nwait 1\ntap TitleManager::TapToStart\nwait 2.5\n");
    // The environment is put back before the status is asserted, because a failing ASSERT returns
    // at once and would leave the C locale to later tests in this process. A variable that was
    // unset is removed, not set to an empty string.
    if (saved) {
        setenv("LC_ALL", savedValue.c_str(), 1);
    } else {
        unsetenv("LC_ALL");
    }
    ASSERT_EQ(status, 0) << Errors();

    std::ifstream log(Dir() / "data" / "sdk_events.jsonl");
    ASSERT_TRUE(log) << "no event log";
    std::string customer;
    std::string currency;
    for (std::string line; std::getline(log, line);) {
        // With exceptions off, a line that is not valid JSON comes back discarded and is skipped.
        const auto j = nlohmann::json::parse(line, nullptr, false);
        if (j.is_discarded() || j.value("sdk", "") != "attribution") {
            continue;
        }
        if (j["call"] == "setCustomerUserId") {
            // A question mark means that the call was logged without its field, while an empty
            // string means that no such call was logged. If a call is repeated, the last one
            // counts.
            customer = j.value("customerUserId", "?");
        } else if (j["call"] == "setCurrencyCode") {
            currency = j.value("currencyCode", "?");
        }
    }
    // The expected id is computed in the test process from the data directory the binary used.
    const std::string expected = platform::HostIdentity::DeviceId(Dir() / "data");
    EXPECT_EQ(customer.size(), 32u) << customer;
    EXPECT_EQ(customer, expected);
    std::ifstream machine("/etc/machine-id");
    std::string raw;
    // An empty first line has to be left out: searching for an empty string succeeds at position
    // 0, so the check below would fail for no reason.
    if (machine && std::getline(machine, raw) && !raw.empty()) {
        EXPECT_EQ(customer.find(raw), std::string::npos);
        // The id has 32 characters, so a longer machine id could not be found inside it; comparing
        // with the first 32 also catches a plain cut.
        EXPECT_NE(customer, raw.substr(0, 32));
    }
    EXPECT_EQ(currency, platform::HostIdentity::kFallbackCurrency);
}

TEST_F(DesktopControls, HelpListsEveryOptionAndExitsCleanly) {
    const std::string out = (Dir() / "help.txt").string();
    const int raw = std::system(
        (std::string(DW_BINARY_DIR) + "/app/dunewarden --help > '" + out + "' 2>&1").c_str());
    // std::system returns a wait status, not an exit code, so WEXITSTATUS means something only
    // after WIFEXITED has held.
    ASSERT_TRUE(WIFEXITED(raw));
    EXPECT_EQ(WEXITSTATUS(raw), 0);
    const std::string text = platform::test::ReadFile(out);
    for (const char* option : {"--help", "--headless", "--data-dir", "--seed", "--script", "--dump",
                               "--window", "--screen", "--frames", "--screenshot"}) {
        EXPECT_NE(text.find(option), std::string::npos) << option << " missing from\n" << text;
    }
}

}  // namespace
