/*
 * Checks what opening an address does: with launching off the call is only recorded and written as
 * one JSON line, with launching on a program is looked up on PATH and given the address. PATH is
 * process-wide state, so OnlyOnPath swaps it and puts it back. Temporary folders hold the log, the
 * fake opener script and what that script writes.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "platform/XdgUrlOpener.h"
#include "tests/platform/TempDir.h"

namespace {

namespace fs = std::filesystem;

// Makes `dir` the only folder on PATH for the test's life, so no real
// opener is ever started.
class OnlyOnPath {
public:
    explicit OnlyOnPath(const fs::path& dir) {
        const char* old = std::getenv("PATH");
        if (old != nullptr) {
            // Copied at once, because the pointer from getenv may no longer be valid after setenv.
            saved_ = old;
        }
        const std::string path = dir.string();
        setenv("PATH", path.c_str(), 1);
    }
    ~OnlyOnPath() {
        if (saved_) {
            setenv("PATH", saved_->c_str(), 1);
        } else {
            unsetenv("PATH");
        }
    }
    OnlyOnPath(const OnlyOnPath&) = delete;
    OnlyOnPath& operator=(const OnlyOnPath&) = delete;

private:
    // Empty means PATH was not set before, which the destructor restores by unsetting it; an empty
    // string would be a different state.
    std::optional<std::string> saved_;
};

// An address full of shell syntax: started through a shell it would run
// a second command.
constexpr const char* kHostile = "https://example.invalid/a b?x=1;touch PWNED&$(touch PWNED2)'\"";

TEST(XdgUrlOpener, HeadlessOnlyRecordsTheAddress) {
    platform::test::TempDir dir;
    const fs::path log = dir.path() / "sdk_events.jsonl";
    {
        platform::XdgUrlOpener opener(log, false);
        opener.Open(kHostile);
        ASSERT_EQ(opener.log().entries().size(), 1u);
    }
    const auto line = nlohmann::json::parse(platform::test::ReadFile(log));
    EXPECT_EQ(line, (nlohmann::json{{"sdk", "browser"}, {"call", "open"}, {"url", kHostile}}));
}

TEST(XdgUrlOpener, StartsTheOpenerWithTheAddressAsItsOneArgumentAndNoShell) {
    platform::test::TempDir dir;
    const fs::path fake = dir.path() / "xdg-open";
    const fs::path args = dir.path() / "args.txt";
    // The script writes $# and then $1, so an address split at its blank would give a count above
    // 1.
    platform::test::WriteFile(
        fake, "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > '" + args.string() + "'\n");
    fs::permissions(fake, fs::perms::owner_all);
    {
        // Declared before the opener so that it is destroyed after it, which keeps PATH narrowed
        // until the opener has finished waiting.
        OnlyOnPath path(dir.path());
        platform::XdgUrlOpener opener(std::nullopt, true);
        opener.Open(kHostile);
    }  // waits for the opener it started
    EXPECT_EQ(platform::test::ReadFile(args), std::string("1\n") + kHostile + "\n");
    EXPECT_FALSE(fs::exists(fs::current_path() / "PWNED"));
    EXPECT_FALSE(fs::exists(fs::current_path() / "PWNED2"));
}

TEST(XdgUrlOpener, AMissingOpenerIsLoggedAndTheGameGoesOn) {
    platform::test::TempDir dir;
    OnlyOnPath path(dir.path() / "nothing-here");
    platform::XdgUrlOpener opener(std::nullopt, true);
    opener.Open("https://example.invalid/");
    opener.InputPhase();
    EXPECT_EQ(opener.log().entries().size(), 1u);
}

}  // namespace
