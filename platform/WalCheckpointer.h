#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

struct sqlite3;

namespace platform {

// Checkpoints one SQLite database's write-ahead log on a thread of its own,
// over a connection of its own: the log is synced, copied into the main file
// and the main file synced, while the connection that writes (the game's
// frames) goes on appending to the log and never waits for the disk. Runs
// at most once per interval while something was written, and at once when
// asked.
class WalCheckpointer {
public:
    // The time the thread keeps its interval by. The game uses the host's
    // steady clock; a test hands in one it moves by hand, so it can step
    // through seconds without waiting for them.
    class Clock {
    public:
        using TimePoint = std::chrono::steady_clock::time_point;

        virtual ~Clock() = default;
        virtual TimePoint Now() = 0;
        // Called on the checkpointing thread holding `lock`, which it holds
        // again on return: waits on `wake` until `deadline` has come on this
        // clock or `wake` is notified. May return early.
        virtual void WaitUntil(std::condition_variable& wake, std::unique_lock<std::mutex>& lock,
                               TimePoint deadline) = 0;
    };

    // Null, logged on "prefs", when the second connection cannot be opened.
    // `vfs` is SQLite's file-system layer by name (null: the default);
    // `guard` sets the connection up as the writing one is (what the file
    // may not run). `clock` (null: the host's steady clock) must outlive
    // the checkpointer.
    static std::unique_ptr<WalCheckpointer> Start(const std::filesystem::path& path,
                                                  const char* vfs, void (*guard)(sqlite3*),
                                                  std::chrono::milliseconds interval,
                                                  Clock* clock = nullptr);

    // Stops the thread; a checkpoint under way completes first.
    ~WalCheckpointer();
    WalCheckpointer(const WalCheckpointer&) = delete;
    WalCheckpointer& operator=(const WalCheckpointer&) = delete;

    // A write was committed: it is checkpointed within the interval. Costs
    // one atomic add (no system call), so it may follow every set.
    void NoteWrite() { written_.fetch_add(1, std::memory_order_release); }
    // Checkpoint now, off the caller's thread.
    void Request();
    // Waits until every write noted before the call is in the synced main
    // file, at most `timeout`; false when that did not happen in time.
    bool Flush(std::chrono::milliseconds timeout);

private:
    WalCheckpointer(sqlite3* db, std::string name, std::chrono::milliseconds interval,
                    Clock* clock);
    void Run();
    Clock::TimePoint Now();
    void Wait(std::unique_lock<std::mutex>& lock, Clock::TimePoint deadline);

    sqlite3* db_;  // used by the thread only, closed after it stops
    std::string name_;
    std::chrono::milliseconds interval_;
    Clock* clock_;  // null: the host's steady clock
    std::atomic<std::uint64_t> written_{0};
    std::mutex mutex_;
    std::condition_variable wake_;    // requests and stopping
    std::condition_variable done_;    // a checkpoint completed
    std::uint64_t checkpointed_ = 0;  // writes noted before the last good checkpoint
    bool requested_ = false;
    bool stopping_ = false;
    bool failing_ = false;  // logs a run of failing checkpoints once
    std::thread thread_;    // last: starts once every member above is ready
};

}  // namespace platform
