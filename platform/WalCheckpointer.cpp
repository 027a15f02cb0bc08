#include "platform/WalCheckpointer.h"

#include <sqlite3.h>

#include <algorithm>

#include "engine/Log.h"

namespace platform {
namespace {

constexpr std::string_view kChannel = "prefs";

}  // namespace

std::unique_ptr<WalCheckpointer> WalCheckpointer::Start(const std::filesystem::path& path,
                                                        const char* vfs, void (*guard)(sqlite3*),
                                                        std::chrono::milliseconds interval,
                                                        Clock* clock) {
    sqlite3* db = nullptr;
    int rc =
        sqlite3_open_v2(path.c_str(), &db,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_EXRESCODE | SQLITE_OPEN_NOMUTEX, vfs);
    if (rc == SQLITE_OK) {
        guard(db);
        // Closing must not checkpoint: the writing connection does the last
        // one itself, on its own thread.
        sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        // A connection learns that the file uses a log at its first read;
        // until then a checkpoint would do nothing.
        rc = sqlite3_exec(db, "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr);
    }
    if (rc == SQLITE_OK) {
        return std::unique_ptr<WalCheckpointer>(
            new WalCheckpointer(db, path.string(), interval, clock));
    }
    engine::Log::Error(kChannel, "cannot open a checkpoint connection to " + path.string() + ": " +
                                     sqlite3_errstr(rc) +
                                     "; the log is checkpointed at scene changes and at quit only");
    sqlite3_close_v2(db);
    return nullptr;
}

WalCheckpointer::WalCheckpointer(sqlite3* db, std::string name, std::chrono::milliseconds interval,
                                 Clock* clock)
    : db_(db), name_(std::move(name)), interval_(interval), clock_(clock), thread_([this] {
          Run();
      }) {}

WalCheckpointer::~WalCheckpointer() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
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

void WalCheckpointer::Run() {
    std::unique_lock lock(mutex_);
    auto next = Now() + interval_;
    while (true) {
        while (!stopping_ && !requested_ && Now() < next) {
            Wait(lock, next);
        }
        if (stopping_) {
            break;
        }
        requested_ = false;
        next = Now() + interval_;
        const std::uint64_t upTo = written_.load(std::memory_order_acquire);
        if (upTo == checkpointed_) {
            done_.notify_all();
            continue;
        }
        lock.unlock();
        // Passive: copies what the writer has committed without ever
        // blocking it; what is committed meanwhile waits for the next round.
        int logFrames = 0;
        int copiedFrames = 0;
        const int rc = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE,
                                                 &logFrames, &copiedFrames);
        const bool complete = rc == SQLITE_OK && logFrames >= 0 && copiedFrames == logFrames;
        lock.lock();
        if (rc != SQLITE_OK && !failing_) {
            engine::Log::Error(kChannel, "could not checkpoint the preference store " + name_ +
                                             ": " + sqlite3_errmsg(db_) +
                                             " (retried every interval; further failures are "
                                             "not logged until one succeeds)");
        }
        failing_ = rc != SQLITE_OK;
        if (complete) {
            checkpointed_ = upTo;
            done_.notify_all();
        } else if (rc == SQLITE_OK) {
            // Part of the log could not be copied yet (a write was under
            // way): try again soon rather than a whole interval later. A
            // failing disk waits the whole interval: each attempt syncs the
            // log first, and a tight loop of syncs helps nobody.
            next = std::min(next, Now() + interval_ / 10);
        }
    }
}

}  // namespace platform
