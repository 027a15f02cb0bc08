/*
 * Checks how the save directory is chosen and created. One table runs the choice between an
 * override, the XDG data directory and the home directory against real folders in a temporary
 * root, and expects either a directory that exists or exactly one logged error. Further tests
 * cover the permissions of new directories, the contents of an existing one, and reading the
 * override from the command line. FromProcess fills the sources and Resolve acts on them, so the
 * two are tested apart.
 */
#include "platform/DataDirectory.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>

#include "engine/Log.h"
#include "platform/TempDir.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using engine::LogCapture;
using engine::LogLevel;

// Paths in a case are relative to a fresh temp root ("" = unset).
struct ResolveCase {
    const char* name;
    // nullptr leaves the override unset, while an empty string sets it to an empty path. The
    // second is an error and doesn't fall through to the other sources.
    const char* overridePath;
    const char* xdgDataHome;
    const char* home;
    const char* expected;  // nullptr: no directory
};

// The first usable source wins, in the order override, XDG, home. A bad override ends the search:
// OverrideIsAFile has a good xdg and home beside it and still expects nothing.
const ResolveCase kResolveCases[] = {
    {"OverrideWins", "custom/saves", "xdg", "home", "custom/saves"},
    {"XdgDataHome", nullptr, "xdg", "home", "xdg/dunewarden"},
    {"HomeWhenXdgUnset", nullptr, "", "home", "home/.local/share/dunewarden"},
    {"RelativeXdgIsIgnored", nullptr, "@relative", "home", "home/.local/share/dunewarden"},
    {"NothingToGoOn", nullptr, "", "", nullptr},
    {"OverrideIsAFile", "a-file", "xdg", "home", nullptr},
    {"ParentIsAFile", "a-file/saves", "xdg", "home", nullptr},
    {"EmptyOverride", "", "xdg", "home", nullptr},
};

class DataDirectoryResolve : public ::testing::TestWithParam<ResolveCase> {
protected:
    fs::path Under(const char* relative) const {
        std::string text = relative;
        // A leading @ keeps the path relative by dropping the mark and not joining the root, so
        // "@relative" becomes "relative". An empty text stays empty and doesn't turn into the root
        // itself.
        if (text.starts_with("@")) {
            return fs::path(text.substr(1));
        }
        return text.empty() ? fs::path() : root_.path() / text;
    }

    test::TempDir root_;
};

TEST_P(DataDirectoryResolve, ChoosesAndCreates) {
    const auto& c = GetParam();
    // Written in every case, though only the two that name a-file run into it: once as the
    // directory itself and once as its parent.
    test::WriteFile(root_ / "a-file", "not a directory");
    DataDirectory::Sources sources;
    if (c.overridePath != nullptr) {
        sources.overridePath = Under(c.overridePath);
    }
    sources.xdgDataHome = Under(c.xdgDataHome).string();
    sources.home = Under(c.home).string();

    LogCapture log;
    auto dir = DataDirectory::Resolve(sources);

    if (c.expected == nullptr) {
        EXPECT_EQ(dir, std::nullopt);
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
        // There is no directory to look at, so the checks below, which dereference it, must not
        // run.
        return;
    }
    ASSERT_TRUE(dir.has_value());
    EXPECT_EQ(*dir, Under(c.expected));
    EXPECT_TRUE(fs::is_directory(*dir));
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

INSTANTIATE_TEST_SUITE_P(Sources, DataDirectoryResolve, ::testing::ValuesIn(kResolveCases),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST(DataDirectory, CreatesMissingDirectoriesForTheOwnerOnly) {
    test::TempDir root;
    DataDirectory::Sources sources;
    sources.home = root.path().string();
    auto dir = DataDirectory::Resolve(sources);
    ASSERT_TRUE(dir.has_value());
    for (const fs::path& made : {root / ".local", root / ".local" / "share", *dir}) {
        SCOPED_TRACE(made.string());
        // Checked for the parents as well as the last directory, since Resolve makes the whole
        // chain under an empty home.
        EXPECT_EQ(fs::status(made).permissions(), fs::perms::owner_all);
    }
    // A second run finds it in place.
    EXPECT_EQ(DataDirectory::Resolve(sources), dir);
}

TEST(DataDirectory, ExistingDirectoryKeepsItsContents) {
    test::TempDir root;
    fs::create_directories(root / "saves");
    test::WriteFile(root / "saves" / "prefs.sqlite", "kept");
    DataDirectory::Sources sources;
    // Joining an empty name adds a trailing separator. The result is expected without it, and the
    // two forms don't compare equal as paths.
    sources.overridePath = root / "saves" / "";
    EXPECT_EQ(DataDirectory::Resolve(sources), root / "saves");
    EXPECT_EQ(test::ReadFile(root / "saves" / "prefs.sqlite"), "kept");
}

TEST(DataDirectory, ReadsTheOverrideFromTheCommandLine) {
    struct Case {
        std::vector<const char*> arguments;
        std::optional<fs::path> expected;
        bool logsError;
    };
    // A later option replaces an earlier one, and both spellings count. An option with no value
    // logs an error and leaves the override unset, while a longer option that merely begins the
    // same is ignored.
    const Case cases[] = {
        {{"--headless"}, std::nullopt, false},
        {{"--data-dir", "/saves"}, fs::path("/saves"), false},
        {{"--data-dir=/saves two"}, fs::path("/saves two"), false},
        {{"--data-dir=/first", "--data-dir", "second"}, fs::path("second"), false},
        {{"--data-dir"}, std::nullopt, true},
        {{"--data-directory=/x"}, std::nullopt, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.empty() ? "" : c.arguments.back());
        LogCapture log;
        auto sources = DataDirectory::FromProcess(c.arguments);
        EXPECT_EQ(sources.overridePath, c.expected);
        EXPECT_EQ(log.Count(LogLevel::Error), c.logsError ? 1 : 0);
    }
}

}  // namespace
}  // namespace platform
