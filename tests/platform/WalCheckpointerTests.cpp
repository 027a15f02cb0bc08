#include "platform/WalCheckpointer.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "engine/PlayerPrefs.h"
#include "platform/SqlitePreferenceStore.h"
#include "tests/platform/FaultyVfs.h"
#include "tests/platform/TempDir.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using test::FaultyVfs;
using test::TempDir;

// How long a frame lasts in these tests, and the interval the store keeps
// between the checkpoints it times itself.
constexpr std::chrono::milliseconds kFrame{20};
constexpr std::chrono::milliseconds kInterval{1000};
// The log's layout with SQLite's default page.
constexpr std::uintmax_t kLogHeaderBytes = 32;
constexpr std::uintmax_t kFrameBytes = 24 + 4096;

// A clock moved by hand. The checkpointing thread waits on it; Settle()
// returns once that thread is waiting again having seen the latest time, so
// whatever the time made due (a checkpoint, or nothing) is done by then.
class ManualClock final : public WalCheckpointer::Clock {
public:
    TimePoint Now() override {
        std::lock_guard guard(mutex_);
        return now_;
    }

    void WaitUntil(std::condition_variable& wake, std::unique_lock<std::mutex>& lock,
                   TimePoint deadline) override {
        {
            std::lock_guard guard(mutex_);
            if (now_ >= deadline) {
                return;
            }
            waiter_ = {&wake, lock.mutex()};
            seen_ = moves_;
            idle_.notify_all();
        }
        wake.wait(lock);
        std::lock_guard guard(mutex_);
        waiter_ = {};
    }

    // Moves time on and wakes the thread if it waits. The thread's own mutex
    // is taken to notify, so the wake cannot fall between its look at the
    // time and its wait.
    void Advance(std::chrono::milliseconds by) {
        Waiter waiter;
        {
            std::lock_guard guard(mutex_);
            now_ += by;
            ++moves_;
            waiter = waiter_;
        }
        if (waiter.wake != nullptr) {
            std::lock_guard guard(*waiter.mutex);
            waiter.wake->notify_all();
        }
    }

    // False when the thread did not come back to wait within a generous
    // real-time bound (it hangs or is gone): the test fails instead of
    // hanging.
    [[nodiscard]] bool Settle() {
        Advance(0ms);
        std::unique_lock guard(mutex_);
        return idle_.wait_for(guard, 20s,
                              [&] { return waiter_.wake != nullptr && seen_ == moves_; });
    }

    std::chrono::milliseconds Elapsed() {
        std::lock_guard guard(mutex_);
        return std::chrono::duration_cast<std::chrono::milliseconds>(now_ - TimePoint());
    }

private:
    struct Waiter {
        std::condition_variable* wake = nullptr;
        std::mutex* mutex = nullptr;
    };

    std::mutex mutex_;
    std::condition_variable idle_;
    TimePoint now_{};
    std::uint64_t moves_ = 0;
    std::uint64_t seen_ = 0;
    Waiter waiter_;
};

std::uintmax_t SizeOr0(const fs::path& path) {
    std::error_code ec;
    const auto size = fs::file_size(path, ec);
    return ec ? 0 : size;
}

// The store over a file on the counting file-system layer, its checkpoints
// timed by a clock the test moves frame by frame.
class SelfTimedCheckpoint : public ::testing::Test {
public:
    void SetUp() override {
        store_ = SqlitePreferenceStore::Open(path_, FaultyVfs::Name(), &clock_);
        ASSERT_NE(dynamic_cast<SqlitePreferenceStore*>(store_.get()), nullptr);
        ASSERT_TRUE(clock_.Settle());
        // Opening writes the file on this thread; from now on it stands for
        // the game's frames.
        FaultyVfs::Instance().watched = std::this_thread::get_id();
        FaultyVfs::Instance().logStarts = 0;
    }

    static int Checkpoints() { return FaultyVfs::Instance().mainFileSyncs.load(); }

    // One frame: maybe a set, then the frame's time passes. Records when
    // the main file was synced.
    void Frame(bool set) {
        if (set) {
            store_->Set("Gold", ++gold_);
        }
        const int before = Checkpoints();
        clock_.Advance(kFrame);
        ASSERT_TRUE(clock_.Settle());
        if (Checkpoints() > before) {
            checkpoints_.push_back(clock_.Elapsed());
            goldAtCheckpoint_.push_back(gold_);
        }
    }

    // What the main file holds on its own, as after a power cut that lost
    // every unsynced page of the log.
    std::optional<engine::PrefValue> GoldInMainFileAlone() {
        TempDir copy;
        fs::copy_file(path_, copy / "prefs.sqlite");
        return SqlitePreferenceStore::Open(copy / "prefs.sqlite")->Get("Gold");
    }

    test::FaultScope faults_;
    ManualClock clock_;  // before the store: its thread waits on the clock
    TempDir dir_;
    fs::path path_ = dir_ / "prefs.sqlite";
    fs::path wal_ = dir_ / "prefs.sqlite-wal";
    std::unique_ptr<engine::PreferenceStore> store_;
    int gold_ = 0;
    std::vector<std::chrono::milliseconds> checkpoints_;
    std::vector<int> goldAtCheckpoint_;
};

struct Pattern {
    const char* name;
    std::chrono::milliseconds setsFrom;   // sets in every frame from here...
    std::chrono::milliseconds setsUntil;  // ...to here
    std::chrono::milliseconds runFor;
    std::vector<std::chrono::milliseconds> expected;  // when the main file is synced
};

void PrintTo(const Pattern& pattern, std::ostream* os) {
    *os << pattern.name;
}

class SelfTimedPattern : public SelfTimedCheckpoint,
                         public ::testing::WithParamInterface<Pattern> {};

// With no scene change, the store checkpoints by itself once a second while
// values change (never sooner: each checkpoint syncs the disk), within a
// second of the first change after a quiet spell, and not at all while
// nothing changes.
TEST_P(SelfTimedPattern, ChecksPointsOnceASecondWhileValuesChange) {
    const Pattern& pattern = GetParam();
    while (clock_.Elapsed() < pattern.runFor) {
        const auto now = clock_.Elapsed();
        Frame(now >= pattern.setsFrom && now < pattern.setsUntil);
        if (HasFatalFailure()) {
            return;
        }
    }
    EXPECT_EQ(checkpoints_, pattern.expected);
    for (std::size_t i = 1; i < checkpoints_.size(); ++i) {
        EXPECT_GE(checkpoints_[i] - checkpoints_[i - 1], kInterval) << "checkpoint " << i;
    }
    // The game's thread never wrote or synced the main file in a frame, nor
    // waited for any sync at all: the log never started over under a set.
    EXPECT_EQ(FaultyVfs::Instance().mainFileTouchesOnWatched.load(), 0);
    EXPECT_EQ(FaultyVfs::Instance().syncsOnWatched.load(), 0);
    // Nor did the checkpoints: they copy the log into the main file without
    // starting it over, so no one had to take the write lock.
    EXPECT_EQ(FaultyVfs::Instance().logStarts.load(), 0);
}

std::vector<std::chrono::milliseconds> EverySecond(int from, int to) {
    std::vector<std::chrono::milliseconds> times;
    for (int second = from; second <= to; ++second) {
        times.push_back(second * kInterval);
    }
    return times;
}

INSTANTIATE_TEST_SUITE_P(
    Store, SelfTimedPattern,
    ::testing::Values(Pattern{"SetsEveryFrame", 0ms, 10s, 10s, EverySecond(1, 10)},
                      Pattern{"NoSets", 0ms, 0ms, 5s, {}},
                      Pattern{"OneBurst", 0ms, 300ms, 5s, {1s}},
                      // The thread's quiet ticks at 1 s and 2 s find nothing;
                      // the burst after them is in the main file at 3 s.
                      Pattern{"BurstAfterQuiet", 2500ms, 2600ms, 6s, {3s}},
                      Pattern{"SetsFromHalfASecond", 500ms, 4s, 5s, EverySecond(1, 4)}),
    [](const ::testing::TestParamInfo<Pattern>& caseInfo) { return caseInfo.param.name; });

// Each self-timed checkpoint folds the log into the main file: that file
// alone holds every value set before it. Between scene changes the log only
// grows: it never starts over under a set, which would sync.
TEST_F(SelfTimedCheckpoint, FoldsTheLogIntoTheMainFile) {
    for (int second = 0; second < 3; ++second) {
        const std::size_t before = checkpoints_.size();
        while (checkpoints_.size() == before && clock_.Elapsed() < 10s) {
            Frame(true);
            ASSERT_FALSE(HasFatalFailure());
        }
        ASSERT_EQ(checkpoints_.size(), before + 1);
        EXPECT_EQ(GoldInMainFileAlone(), engine::PrefValue(goldAtCheckpoint_.back()));
    }
    EXPECT_EQ(FaultyVfs::Instance().logStarts.load(), 0);
    EXPECT_EQ(FaultyVfs::Instance().syncsOnWatched.load(), 0);
}

// A scene change starts a long log over (it waits for the disk so that no
// frame has to); a short one goes on growing and is only checkpointed, with
// nothing synced on the game's thread.
TEST_F(SelfTimedCheckpoint, SceneChangeStartsOnlyALongLogOver) {
    struct Case {
        const char* name;
        int sets;
        std::size_t bytesPerSet;
        bool startsOver;
    };
    for (const Case& c : {Case{"short", 20, 10, false}, Case{"long", 24, 200'000, true}}) {
        SCOPED_TRACE(c.name);
        for (int i = 0; i < c.sets; ++i) {
            store_->Set("Blob", engine::Bytes(c.bytesPerSet, static_cast<std::uint8_t>(i)));
            Frame(true);
            ASSERT_FALSE(HasFatalFailure());
        }
        const int starts = FaultyVfs::Instance().logStarts.load();
        const int syncs = FaultyVfs::Instance().syncsOnWatched.load();
        store_->SafePoint();
        ASSERT_TRUE(clock_.Settle());
        EXPECT_EQ(GoldInMainFileAlone(), engine::PrefValue(gold_));
        EXPECT_EQ(FaultyVfs::Instance().logStarts.load(), starts + (c.startsOver ? 1 : 0));
        if (!c.startsOver) {
            EXPECT_EQ(FaultyVfs::Instance().syncsOnWatched.load(), syncs);
        }
        // Sets after the scene change append again without a sync, over
        // the file's pages (a log started over keeps its file's length).
        const std::uintmax_t length = SizeOr0(wal_);
        const int after = FaultyVfs::Instance().syncsOnWatched.load();
        for (int i = 0; i < 10; ++i) {
            Frame(true);
        }
        EXPECT_EQ(FaultyVfs::Instance().syncsOnWatched.load(), after);
        EXPECT_EQ(SizeOr0(wal_), length);
        EXPECT_EQ(store_->Get("Blob"), engine::PrefValue(engine::Bytes(
                                           c.bytesPerSet, static_cast<std::uint8_t>(c.sets - 1))));
    }
}

// A scene change checkpoints at once, and the self-timed interval counts
// from it.
TEST_F(SelfTimedCheckpoint, SceneChangeCheckpointsAtOnce) {
    for (int frame = 0; frame < 10; ++frame) {
        Frame(true);
    }
    store_->Set("Gold", ++gold_);
    const int before = Checkpoints();
    store_->SafePoint();
    ASSERT_TRUE(clock_.Settle());
    EXPECT_GT(Checkpoints(), before);
    EXPECT_EQ(GoldInMainFileAlone(), engine::PrefValue(gold_));
    const auto sceneChange = clock_.Elapsed();
    while (checkpoints_.empty() && clock_.Elapsed() < 5s) {
        Frame(true);
        ASSERT_FALSE(HasFatalFailure());
    }
    ASSERT_EQ(checkpoints_.size(), 1u);
    EXPECT_EQ(checkpoints_.front() - sceneChange, kInterval);
}

// A checkpoint that fails (the disk refuses the main file's pages) is tried
// again once an interval, not in a tight loop, and the store goes on saving
// to its log; once the disk is back the next one puts every value in the
// main file.
TEST_F(SelfTimedCheckpoint, FailingCheckpointIsRetriedOnceAnInterval) {
    auto& vfs = FaultyVfs::Instance();
    vfs.writeMainFile = SQLITE_IOERR_WRITE;
    const int writesBefore = vfs.mainFileWrites.load();
    while (clock_.Elapsed() < 3s + kFrame) {
        Frame(true);
        ASSERT_FALSE(HasFatalFailure());
    }
    // Each attempt stops at its first page.
    EXPECT_EQ(vfs.mainFileWrites.load() - writesBefore, 3);
    EXPECT_TRUE(store_->KeepsValues());
    EXPECT_EQ(store_->Get("Gold"), engine::PrefValue(gold_));
    vfs.writeMainFile = 0;
    const int synced = Checkpoints();
    while (Checkpoints() == synced && clock_.Elapsed() < 6s) {
        Frame(false);
        ASSERT_FALSE(HasFatalFailure());
    }
    EXPECT_LE(clock_.Elapsed(), 4s + kFrame);
    EXPECT_EQ(GoldInMainFileAlone(), engine::PrefValue(gold_));
}

// Quitting always leaves every value in the synced main file and no log,
// whatever the checkpointing thread was doing or had done.
struct Quit {
    const char* name;
    std::function<void(SelfTimedCheckpoint&)> before;
};

void PrintTo(const Quit& quit, std::ostream* os) {
    *os << quit.name;
}

class QuitCheckpoint : public SelfTimedCheckpoint, public ::testing::WithParamInterface<Quit> {};

TEST_P(QuitCheckpoint, LeavesEveryValueInTheMainFile) {
    GetParam().before(*this);
    ASSERT_FALSE(HasFatalFailure());
    store_->Set("Last", 7);
    const auto values = store_->All();
    store_.reset();
    EXPECT_FALSE(fs::exists(wal_));
    TempDir copy;
    fs::copy_file(path_, copy / "prefs.sqlite");
    EXPECT_EQ(SqlitePreferenceStore::Open(copy / "prefs.sqlite")->All(), values);
}

INSTANTIATE_TEST_SUITE_P(
    Store, QuitCheckpoint,
    ::testing::Values(Quit{"RightAfterOpening", [](SelfTimedCheckpoint&) {}},
                      Quit{"HalfASecondOfSets",
                           [](SelfTimedCheckpoint& check) {
                               for (int frame = 0; frame < 25; ++frame) {
                                   check.Frame(true);
                               }
                           }},
                      Quit{"JustAfterASelfTimedCheckpoint",
                           [](SelfTimedCheckpoint& check) {
                               for (int frame = 0; frame < 50; ++frame) {
                                   check.Frame(true);
                               }
                           }},
                      // The thread may not even have woken for the request.
                      Quit{"WithASceneChangeUnderWay",
                           [](SelfTimedCheckpoint& check) {
                               check.Frame(true);
                               check.store_->Set("Gold", 99);
                               check.store_->SafePoint();
                           }},
                      Quit{"AfterCheckpointsFailed",
                           [](SelfTimedCheckpoint& check) {
                               FaultyVfs::Instance().writeMainFile = SQLITE_IOERR_WRITE;
                               for (int frame = 0; frame < 120; ++frame) {
                                   check.Frame(true);
                               }
                               FaultyVfs::Instance().writeMainFile = 0;
                           }},
                      Quit{"InsideATransaction",
                           [](SelfTimedCheckpoint& check) {
                               engine::PlayerPrefs::Transaction transaction(*check.store_);
                               for (int frame = 0; frame < 60; ++frame) {
                                   check.Frame(true);
                               }
                               transaction.Commit();
                           }}),
    [](const ::testing::TestParamInfo<Quit>& caseInfo) { return caseInfo.param.name; });

// A log that passes its limit between scene changes is started over by the
// checkpointing thread, not by the writer: it stays near the limit however
// long the writing goes on, and the writer's thread never syncs.
TEST(WalCheckpointerLimit, StartsALongLogOverOffTheWritersThread) {
    test::FaultScope faults;
    ManualClock clock;
    TempDir dir;
    const fs::path path = dir / "limit.sqlite";
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                              FaultyVfs::Name()),
              SQLITE_OK);
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> writer(raw, sqlite3_close_v2);
    ASSERT_EQ(sqlite3_exec(writer.get(),
                           "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
                           "CREATE TABLE t (k INTEGER PRIMARY KEY, v BLOB)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    // In place of SQLite's own hook, which would checkpoint: the log's
    // length after each commit.
    int logFrames = 0;
    sqlite3_wal_hook(
        writer.get(),
        [](void* frames, sqlite3*, const char*, int n) {
            *static_cast<int*>(frames) = n;
            return SQLITE_OK;
        },
        &logFrames);
    constexpr std::int64_t kLimitFrames = 40;
    auto checkpointer = WalCheckpointer::Start(
        path, FaultyVfs::Name(), [](sqlite3*) {}, kInterval, &clock,
        static_cast<std::int64_t>(kLogHeaderBytes + kLimitFrames * kFrameBytes));
    ASSERT_NE(checkpointer, nullptr);
    ASSERT_TRUE(checkpointer->Restart());
    ASSERT_TRUE(clock.Settle());
    FaultyVfs::Instance().watched = std::this_thread::get_id();

    // Ten seconds of one changed row a frame: 50 frames of log a second, 500
    // in all without restarts.
    int longest = 0;
    int frames = 0;
    for (; clock.Elapsed() < 10s; ++frames) {
        const std::string put =
            "INSERT OR REPLACE INTO t VALUES (" + std::to_string(frames % 20) + ", zeroblob(1000))";
        ASSERT_EQ(sqlite3_exec(writer.get(), put.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        longest = std::max(longest, logFrames);
        checkpointer->NoteWrite();
        clock.Advance(kFrame);
        ASSERT_TRUE(clock.Settle());
    }
    ASSERT_EQ(frames, 500);
    // At most the limit, a second of frames past it and the restart's own.
    EXPECT_LE(longest, kLimitFrames + 50 + 2);
    EXPECT_GT(longest, kLimitFrames);
    EXPECT_EQ(FaultyVfs::Instance().syncsOnWatched.load(), 0);
    EXPECT_TRUE(checkpointer->Flush(20s));
}

}  // namespace
}  // namespace platform
