// The preference store under the real game: killed at random instants while
// it saves, and unable to keep values (another copy holding the store, a
// directory in the file's place, writes failing).

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "platform/SqlitePreferenceStore.h"
#include "tests/app/BinaryRun.h"
#include "tests/platform/TempDir.h"

namespace dw::testing {
namespace {

namespace fs = std::filesystem;
using platform::SqlitePreferenceStore;
using platform::test::ReadFile;
using platform::test::TempDir;
using platform::test::WriteFile;

// The real program started in the background, headless, with stderr to a
// file; killed or waited for.
class Child {
public:
    // `fileSizeLimit` > 0 caps every file the program writes (writes past it
    // fail, as on a full disk).
    Child(const fs::path& dataDir, const fs::path& script, const fs::path& errors,
          rlim_t fileSizeLimit = 0) {
        const std::string binary = std::string(DW_BINARY_DIR) + "/app/dunewarden";
        std::vector<std::string> args = {binary,     "--headless",   "--seed",
                                         "3",        "--data-dir",   dataDir.string(),
                                         "--script", script.string()};
        pid_ = fork();
        if (pid_ == 0) {
            int fd = ::open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (fd >= 0) {
                dup2(fd, 2);
            }
            if (fileSizeLimit > 0) {
                signal(SIGXFSZ, SIG_IGN);  // a failed write, not a killed program
                rlimit limit{fileSizeLimit, fileSizeLimit};
                setrlimit(RLIMIT_FSIZE, &limit);
            }
            std::vector<char*> argv;
            for (auto& a : args) {
                argv.push_back(a.data());
            }
            argv.push_back(nullptr);
            execv(binary.c_str(), argv.data());
            _exit(127);
        }
    }
    ~Child() {
        if (pid_ > 0 && !reaped_) {
            kill(pid_, SIGKILL);
            Wait();
        }
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    // The exit status, or -1 when it did not exit by itself.
    int Wait() {
        if (!reaped_) {
            waitpid(pid_, &status_, 0);
            reaped_ = true;
        }
        return WIFEXITED(status_) ? WEXITSTATUS(status_) : -1;
    }
    // Whether it has ended (it is then reaped; Wait gives its status).
    bool Ended() {
        if (!reaped_ && waitpid(pid_, &status_, WNOHANG) == pid_) {
            reaped_ = true;
        }
        return reaped_;
    }
    void Kill() {
        if (!reaped_) {
            kill(pid_, SIGKILL);
        }
    }
    bool started() const { return pid_ > 0; }

private:
    pid_t pid_ = -1;
    int status_ = 0;
    bool reaped_ = false;
};

// Watches a folder for new files.
class Watch {
public:
    explicit Watch(const fs::path& dir) : fd_(inotify_init1(IN_CLOEXEC)) {
        inotify_add_watch(fd_, dir.c_str(), IN_CREATE);
    }
    ~Watch() { close(fd_); }
    Watch(const Watch&) = delete;
    Watch& operator=(const Watch&) = delete;

    // Blocks until a file named `name` is created in `dir` (or already is);
    // false when `child` ended without creating it.
    bool WaitFor(const std::string& name, const fs::path& dir, Child& child) {
        alignas(inotify_event) char buffer[4096];
        while (!fs::exists(dir / name)) {
            pollfd ready{fd_, POLLIN, 0};
            // Wakes now and then only to notice a program that died.
            if (poll(&ready, 1, 1000) == 0) {
                if (child.Ended()) {
                    return fs::exists(dir / name);
                }
                continue;
            }
            const ssize_t n = read(fd_, buffer, sizeof buffer);
            if (n <= 0) {
                return false;
            }
            for (ssize_t at = 0; at < n;) {
                auto* event = reinterpret_cast<inotify_event*>(buffer + at);
                if (event->len > 0 && name == event->name) {
                    return true;
                }
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        return true;
    }

private:
    int fd_;
};

constexpr int kKeys = 600;
constexpr int kBatch = 20;
constexpr int kBatches = kKeys / kBatch;
constexpr int kRuns = 100;

std::string KeyOf(int i) {
    return "Kill_" + std::to_string(i);
}
int ValueOf(int run, int i) {
    return run * 100000 + i;
}

// Run `run` sets every key to a value naming the run, in order, and after
// each batch creates "ack-<run>-<batch>.json": once that file exists, every
// set before it has returned.
std::string SavingScript(int run, const fs::path& acks) {
    std::string script = "frames 1\n";
    for (int b = 0; b < kBatches; ++b) {
        for (int k = 0; k < kBatch; ++k) {
            const int i = b * kBatch + k;
            script += "pref set " + KeyOf(i) + " int " + std::to_string(ValueOf(run, i)) + "\n";
        }
        script +=
            "dump " +
            (acks / ("ack-" + std::to_string(run) + "-" + std::to_string(b) + ".json")).string() +
            "\n";
    }
    return script + "wait 2\nquit\n";
}

// Every set the program acknowledged before it was killed is in the store,
// the run's sets form an unbroken prefix (a later set never stands without
// an earlier one), and the file opens cleanly every time, after each of the
// kills in a row on one data folder.
TEST(StoreSafety, KilledWhileSavingLosesNothingAcknowledged) {
    TempDir dir;
    const fs::path data = dir / "data";
    const fs::path acks = dir / "acks";
    fs::create_directories(data);
    fs::create_directories(acks);
    std::mt19937 random(20261227);
    int killedMidRun = 0;
    for (int run = 1; run <= kRuns; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        const fs::path script = dir / "script.txt";
        WriteFile(script, SavingScript(run, acks));
        // Kill after a random batch was acknowledged, a random moment later
        // (up to about one batch's time): in the middle of sets, dumps,
        // checkpoints and the scene change. Watch and Child are declared in
        // that order so the watch outlives the program.
        const int afterBatch = std::uniform_int_distribution<int>(-1, kBatches)(random);
        const auto extra =
            std::chrono::microseconds(std::uniform_int_distribution<int>(0, 4000)(random));
        {
            Watch watch(acks);
            Child child(data, script, dir / "stderr.txt");
            ASSERT_TRUE(child.started());
            if (afterBatch >= 0 && afterBatch < kBatches) {
                EXPECT_TRUE(watch.WaitFor(
                    "ack-" + std::to_string(run) + "-" + std::to_string(afterBatch) + ".json", acks,
                    child))
                    << ReadFile(dir / "stderr.txt");
            }
            if (afterBatch < kBatches) {
                // The kill instant itself is what varies here, not game time.
                const auto until = std::chrono::steady_clock::now() + extra;
                while (std::chrono::steady_clock::now() < until) {
                }
                child.Kill();
                killedMidRun += child.Wait() == -1 ? 1 : 0;
            } else {
                EXPECT_EQ(child.Wait(), 0) << ReadFile(dir / "stderr.txt");
            }
        }
        int acknowledged = 0;
        while (acknowledged < kBatches &&
               fs::exists(acks / ("ack-" + std::to_string(run) + "-" +
                                  std::to_string(acknowledged) + ".json"))) {
            ++acknowledged;
        }

        engine::LogCapture log;
        auto store = SqlitePreferenceStore::Open(data / SqlitePreferenceStore::kFileName);
        ASSERT_NE(dynamic_cast<SqlitePreferenceStore*>(store.get()), nullptr);
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
        int prefix = 0;
        while (prefix < kKeys &&
               store->Get(KeyOf(prefix)) == engine::PrefValue(ValueOf(run, prefix))) {
            ++prefix;
        }
        EXPECT_GE(prefix, acknowledged * kBatch);
        for (int i = prefix; i < kKeys; ++i) {
            // Past the prefix: what an earlier run left, or nothing.
            const auto value = store->Get(KeyOf(i));
            if (value) {
                const int v = std::get<int>(*value);
                EXPECT_TRUE(v % 100000 == i && v / 100000 < run) << KeyOf(i) << " = " << v;
            }
        }
        EXPECT_FALSE(fs::exists(data / "prefs.sqlite.corrupt-1"));
    }
    // Most runs are cut short; a few reach the end (the afterBatch range
    // includes it).
    EXPECT_GT(killedMidRun, kRuns / 2);
}

// The notice is up shortly after start and gone once its time is over, and
// it does not come back in later scenes.
void ExpectNoticeShownOnce(const BinaryRun& run) {
    const auto early = run.Dump("early");
    const auto late = run.Dump("late");
    ASSERT_FALSE(early.is_discarded());
    ASSERT_FALSE(late.is_discarded());
    EXPECT_TRUE(HasActiveObject(early, "StoreNoticePanel"));
    EXPECT_FALSE(HasActiveObject(late, "StoreNoticePanel"));
    EXPECT_EQ(late["scene"], 1);  // the lobby, a scene change later
}

constexpr const char* kNoticeScript =
    "frames 2\n"
    "dump {dir}/early.json\n"
    "until-scene 1\n"
    "wait 8\n"
    "pref set Stage int 2\n"
    "frames 2\n"
    "dump {dir}/late.json\n";

TEST(StoreSafety, AnotherCopyHoldingTheStoreShowsTheNoticeAndKeepsItsFile) {
    BinaryRun run;
    const fs::path path = run.Dir() / "data" / SqlitePreferenceStore::kFileName;
    fs::create_directories(path.parent_path());
    auto holder = SqlitePreferenceStore::Open(path);
    holder->Set("Stage", 5);

    ASSERT_EQ(run.RunScript(kNoticeScript), 0) << run.Errors();

    ExpectNoticeShownOnce(run);
    EXPECT_NE(run.Errors().find("another copy of the game"), std::string::npos);
    EXPECT_EQ(run.Dump("late")["prefs"]["Stage"], 2);  // played on in memory
    EXPECT_EQ(holder->Get("Stage"), engine::PrefValue(5));
    EXPECT_TRUE(holder->KeepsValues());
}

TEST(StoreSafety, DirectoryInTheFilesPlaceShowsTheNoticeAndStaysUntouched) {
    BinaryRun run;
    const fs::path path = run.Dir() / "data" / SqlitePreferenceStore::kFileName;
    fs::create_directories(path);
    WriteFile(path / "notes.txt", "keep me");

    ASSERT_EQ(run.RunScript(kNoticeScript), 0) << run.Errors();

    ExpectNoticeShownOnce(run);
    EXPECT_EQ(ReadFile(path / "notes.txt"), "keep me");
    EXPECT_FALSE(fs::exists(path.string() + ".corrupt-1"));
}

// Writes start failing in the middle of the run (every file capped, as on
// a full disk): the notice shows then, and the file still opens with what
// was saved before.
TEST(StoreSafety, WritesFailingMidRunShowTheNotice) {
    TempDir dir;
    const fs::path data = dir / "data";
    fs::create_directories(data);
    // Each big value is set and deleted again: the log grows past the cap
    // while the dumps stay small.
    std::string script =
        "until-scene 1\npref set First int 1\ndump " + (dir / "before.json").string() + "\n";
    for (int i = 0; i < 400; ++i) {
        script += "pref set Fill text " + std::string(3000, 'x') + "\npref delete Fill\n";
    }
    script += "pref set Last int 1\nframes 2\ndump " + (dir / "after.json").string() + "\nquit\n";
    WriteFile(dir / "script.txt", script);
    {
        Child child(data, dir / "script.txt", dir / "stderr.txt", 96 * 1024);
        EXPECT_EQ(child.Wait(), 0) << ReadFile(dir / "stderr.txt");
    }
    const auto parse = [&](const char* name) {
        return nlohmann::json::parse(ReadFile(dir / name), nullptr, false);
    };
    const auto before = parse("before.json");
    const auto after = parse("after.json");
    ASSERT_FALSE(before.is_discarded());
    ASSERT_FALSE(after.is_discarded());
    EXPECT_FALSE(HasActiveObject(before, "StoreNoticePanel"));
    EXPECT_TRUE(HasActiveObject(after, "StoreNoticePanel"));
    EXPECT_EQ(after["prefs"]["Last"], 1);  // kept in memory
    const std::string errors = ReadFile(dir / "stderr.txt");
    EXPECT_NE(errors.find("kept in memory for this run only"), std::string::npos);

    engine::LogCapture log;
    auto store = SqlitePreferenceStore::Open(data / SqlitePreferenceStore::kFileName);
    ASSERT_NE(dynamic_cast<SqlitePreferenceStore*>(store.get()), nullptr);
    EXPECT_TRUE(store->HasKey("First"));
    EXPECT_FALSE(store->HasKey("Last"));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST(StoreSafety, HealthyStoreShowsNoNotice) {
    BinaryRun run;
    ASSERT_EQ(run.RunScript(kNoticeScript), 0) << run.Errors();
    EXPECT_FALSE(HasActiveObject(run.Dump("early"), "StoreNoticePanel"));
    EXPECT_EQ(run.Dump("late")["prefs"]["Stage"], 2);
}

}  // namespace
}  // namespace dw::testing
