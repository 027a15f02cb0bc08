#include "platform/WalCheckpointer.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "engine/Log.h"
#include "platform/UniqueFd.h"

namespace platform {
namespace {

constexpr std::string_view kChannel = "prefs";

// The log's own header, before its first frame; each frame carries a
// header of its own before its page.
constexpr std::int64_t kLogHeaderBytes = 32;
constexpr std::int64_t kFrameHeaderBytes = 24;

// The checkpointing connection may wait this long for a write of the
// game's to end before it starts the log over.
constexpr int kBusyMilliseconds = 250;

// The log file is made this long ahead when the log starts over, so the
// sets of a scene or two write over pages that exist instead of growing the
// file, which now and then makes a write wait.
constexpr off_t kReservedLogBytes = off_t{16} << 20;

sqlite3* OpenConnection(const std::filesystem::path& path, const char* vfs, void (*guard)(sqlite3*),
                        int& rc) {
    sqlite3* db = nullptr;
    rc = sqlite3_open_v2(path.c_str(), &db,
                         SQLITE_OPEN_READWRITE | SQLITE_OPEN_EXRESCODE | SQLITE_OPEN_NOMUTEX, vfs);
    if (rc == SQLITE_OK) {
        guard(db);
        // Closing must not checkpoint: the writing connection does the last
        // one itself, on its own thread.
        sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        // A connection learns that the file uses a log at its first read;
        // until then a checkpoint would do nothing. Its own commits (the one
        // frame a restart writes) need no sync of their own.
        rc = sqlite3_exec(db, "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL", nullptr,
                          nullptr, nullptr);
    }
    if (rc != SQLITE_OK) {
        sqlite3_close_v2(db);
        return nullptr;
    }
    return db;
}

int ReadInt(sqlite3* db, const char* sql, std::int64_t& value) {
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(statement);
        if (rc == SQLITE_ROW) {
            value = sqlite3_column_int64(statement, 0);
            rc = SQLITE_OK;
        }
    }
    sqlite3_finalize(statement);
    return rc;
}

}  // namespace

std::unique_ptr<WalCheckpointer> WalCheckpointer::Start(const std::filesystem::path& path,
                                                        const char* vfs, void (*guard)(sqlite3*),
                                                        std::chrono::milliseconds interval,
                                                        Clock* clock, std::int64_t logLimit) {
    int rc = SQLITE_OK;
    std::array<Pin, 2> pins{};
    sqlite3* db = OpenConnection(path, vfs, guard, rc);
    for (Pin& pin : pins) {
        if (db != nullptr && rc == SQLITE_OK) {
            pin.db = OpenConnection(path, vfs, guard, rc);
        }
    }
    std::int64_t pageBytes = 0;
    if (rc == SQLITE_OK) {
        rc = ReadInt(db, "PRAGMA page_size", pageBytes);
    }
    if (rc == SQLITE_OK) {
        sqlite3_busy_timeout(db, kBusyMilliseconds);
        return std::unique_ptr<WalCheckpointer>(new WalCheckpointer(
            db, pins, path.string(), interval, clock, pageBytes + kFrameHeaderBytes, logLimit));
    }
    engine::Log::Error(kChannel, "cannot open a checkpoint connection to " + path.string() + ": " +
                                     sqlite3_errstr(rc) +
                                     "; the log is checkpointed at scene changes and at quit only");
    for (Pin& pin : pins) {
        sqlite3_close_v2(pin.db);
    }
    sqlite3_close_v2(db);
    return nullptr;
}

WalCheckpointer::WalCheckpointer(sqlite3* db, std::array<Pin, 2> pins, std::string name,
                                 std::chrono::milliseconds interval, Clock* clock,
                                 std::int64_t frameBytes, std::int64_t logLimit)
    : db_(db),
      pins_(pins),
      name_(std::move(name)),
      interval_(interval),
      clock_(clock),
      frameBytes_(frameBytes),
      logLimit_(logLimit),
      thread_([this] { Run(); }) {}

WalCheckpointer::~WalCheckpointer() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
    DropPins();
    for (Pin& pin : pins_) {
        sqlite3_close_v2(pin.db);
    }
    sqlite3_close_v2(db_);
}

void WalCheckpointer::Request() {
    {
        std::lock_guard lock(mutex_);
        requested_ = true;
    }
    wake_.notify_one();
}

bool WalCheckpointer::Flush(std::chrono::milliseconds timeout) {
    const std::uint64_t target = written_.load(std::memory_order_acquire);
    std::unique_lock lock(mutex_);
    requested_ = true;
    wake_.notify_one();
    return done_.wait_for(lock, timeout, [&] { return checkpointed_ >= target; });
}

bool WalCheckpointer::Restart() {
    const std::uint64_t upTo = written_.load(std::memory_order_acquire);
    bool copied = false;
    bool pinned = false;
    {
        std::lock_guard io(io_);
        copied = RestartLocked();
        pinned = Pinned();
        Reserve();
    }
    {
        std::lock_guard lock(mutex_);
        if (copied) {
            Succeeded(upTo);
        }
        // The self-timed interval counts from here.
        restarted_ = true;
    }
    wake_.notify_one();
    return copied && pinned;
}

void WalCheckpointer::Reserve() {
    // Zeros past the log's end: SQLite reads a log only up to its last
    // frame that checks out, so they are never taken for frames. Written
    // while no one else writes the log (Restart's callers), and not synced:
    // lost in a power cut, they only leave the file shorter.
    const std::string log = name_ + "-wal";
    UniqueFd fd(::open(log.c_str(), O_WRONLY | O_CLOEXEC));
    struct stat held {};
    if (fd.Get() < 0 || ::fstat(fd.Get(), &held) != 0) {
        return;
    }
    const std::vector<char> zeros(std::size_t{256} << 10, 0);
    for (off_t at = held.st_size; at < kReservedLogBytes;) {
        const auto n = std::min<off_t>(static_cast<off_t>(zeros.size()), kReservedLogBytes - at);
        const ssize_t wrote = ::pwrite(fd.Get(), zeros.data(), static_cast<std::size_t>(n), at);
        if (wrote <= 0) {
            // A full disk: the log grows as it needs to instead.
            return;
        }
        at += wrote;
    }
}

std::int64_t WalCheckpointer::LogBytes(int frames) const {
    return kLogHeaderBytes + std::int64_t{frames} * frameBytes_;
}

WalCheckpointer::Clock::TimePoint WalCheckpointer::Now() {
    return clock_ != nullptr ? clock_->Now() : std::chrono::steady_clock::now();
}

void WalCheckpointer::Wait(std::unique_lock<std::mutex>& lock, Clock::TimePoint deadline) {
    if (clock_ != nullptr) {
        clock_->WaitUntil(wake_, lock, deadline);
    } else {
        wake_.wait_until(lock, deadline);
    }
}

bool WalCheckpointer::Take(Pin& pin) {
    // Reading the schema starts the read transaction; the open BEGIN keeps
    // it, and with it the log frame it reads up to, until Drop.
    if (sqlite3_exec(pin.db, "BEGIN; SELECT count(*) FROM sqlite_schema", nullptr, nullptr,
                     nullptr) != SQLITE_OK) {
        sqlite3_exec(pin.db, "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    }
    pin.held = true;
    return true;
}

void WalCheckpointer::Drop(Pin& pin) {
    if (pin.held) {
        if (sqlite3_exec(pin.db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
            sqlite3_exec(pin.db, "ROLLBACK", nullptr, nullptr, nullptr);
        }
        pin.held = false;
    }
}

void WalCheckpointer::DropPins() {
    for (Pin& pin : pins_) {
        Drop(pin);
    }
}

int WalCheckpointer::TouchLog() {
    int rc = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    std::int64_t version = 0;
    if (rc == SQLITE_OK) {
        rc = ReadInt(db_, "PRAGMA user_version", version);
    }
    if (rc == SQLITE_OK) {
        const std::string touch = "PRAGMA user_version = " + std::to_string(version);
        rc = sqlite3_exec(db_, touch.c_str(), nullptr, nullptr, nullptr);
    }
    if (rc == SQLITE_OK) {
        rc = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
    }
    if (rc != SQLITE_OK && sqlite3_get_autocommit(db_) == 0) {
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    return rc;
}

bool WalCheckpointer::RestartLocked() {
    DropPins();
    // Copies the whole log into the synced main file, so that the next
    // write starts it over from the file's beginning. The file keeps its
    // length: writing over pages the system already holds never waits,
    // while growing a file now and then does. Busy (the game is writing, or
    // another program reading): what could be copied was, and the log
    // starts over at a later write.
    const int rc =
        sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_RESTART, nullptr, nullptr);
    // The first frame of a fresh log syncs its header; it is taken here,
    // and the frame gives the pin a part of the log to hold.
    const int touched = TouchLog();
    if (touched == SQLITE_OK) {
        // Nothing has checkpointed since the frame was written (only a
        // holder of io_ does), so the pin reads from the log and holds it.
        Take(pins_[0]);
    }
    if (rc != SQLITE_OK || touched != SQLITE_OK || !Pinned()) {
        engine::Log::Warning(
            kChannel, "could not start the log of " + name_ + " over: " + sqlite3_errmsg(db_) +
                          " (tried again at the next checkpoint; until then a save may wait "
                          "for the disk)");
    }
    return rc == SQLITE_OK;
}

WalCheckpointer::Outcome WalCheckpointer::Round() {
    // Passive: copies what the writer has committed without ever blocking
    // it; what is committed meanwhile waits for the next round. The pin
    // stops the copy at the frame it holds.
    int logFrames = 0;
    int copiedFrames = 0;
    int rc = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, &logFrames,
                                       &copiedFrames);
    if (rc != SQLITE_OK) {
        return {Outcome::Failed, sqlite3_errmsg(db_)};
    }
    // Every write noted before the round is in these frames.
    const int end = logFrames;
    if (copiedFrames < logFrames) {
        // Frames past the pin: a fresh pin at the log's end holds them (they
        // are not copied yet, so it reads from the log), then the old one
        // lets go and the copy goes on to the end.
        Pin& fresh = pins_[0].held ? pins_[1] : pins_[0];
        Pin& old = pins_[0].held ? pins_[0] : pins_[1];
        if (Take(fresh)) {
            Drop(old);
        }
        rc = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, &logFrames,
                                       &copiedFrames);
        if (rc != SQLITE_OK) {
            return {Outcome::Failed, sqlite3_errmsg(db_)};
        }
    }
    if (copiedFrames < end) {
        return {Outcome::Partial, {}};
    }
    if (!Pinned() || LogBytes(logFrames) > logLimit_) {
        RestartLocked();
    }
    return {Outcome::Complete, {}};
}

void WalCheckpointer::Succeeded(std::uint64_t upTo) {
    checkpointed_ = std::max(checkpointed_, upTo);
    failing_ = false;
    done_.notify_all();
}

void WalCheckpointer::Run() {
    std::unique_lock lock(mutex_);
    auto next = Now() + interval_;
    while (true) {
        while (!stopping_ && !requested_ && !restarted_ && Now() < next) {
            Wait(lock, next);
        }
        if (stopping_) {
            break;
        }
        if (restarted_) {
            restarted_ = false;
            next = Now() + interval_;
            if (!requested_) {
                continue;
            }
        }
        requested_ = false;
        next = Now() + interval_;
        const std::uint64_t upTo = written_.load(std::memory_order_acquire);
        if (upTo <= checkpointed_) {
            done_.notify_all();
            continue;
        }
        lock.unlock();
        Outcome outcome;
        {
            std::lock_guard io(io_);
            outcome = Round();
        }
        lock.lock();
        if (outcome.status == Outcome::Complete) {
            Succeeded(upTo);
        } else if (outcome.status == Outcome::Partial) {
            // Part of the log could not be copied yet (a write was under
            // way): try again soon rather than a whole interval later. A
            // failing disk waits the whole interval: each attempt syncs the
            // log first, and a tight loop of syncs helps nobody.
            next = std::min(next, Now() + interval_ / 10);
        } else {
            if (!failing_) {
                engine::Log::Error(kChannel, "could not checkpoint the preference store " + name_ +
                                                 ": " + outcome.error +
                                                 " (retried every interval; further failures are "
                                                 "not logged until one succeeds)");
            }
            failing_ = true;
        }
    }
}

}  // namespace platform
