#pragma once

#include <array>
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
//
// SQLite starts a log over at the first write after a checkpoint copied all
// of it, and syncs the fresh log's header on the connection that writes, so
// that a power cut cannot replay the old log's frames over newer pages. To
// keep that sync off the writer's thread, a read transaction on a spare
// connection (a pin) stays open on the log at all times: while a reader uses
// the log it cannot start over, so writes only ever append. Each round moves
// the pin to the log's end before copying, so the main file keeps up. The
// log starts over only in Restart (a scene change, opening, the log past its
// limit), where the sync of its fresh header is taken deliberately.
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

    // The log's size past which a round starts it over itself (with one
    // sync of the fresh header that a write may have to wait for) rather
    // than let it grow until the next Restart.
    static constexpr std::int64_t kDefaultLogLimit = std::int64_t{32} << 20;

    // Null, logged on "prefs", when its connections cannot be opened.
    // `vfs` is SQLite's file-system layer by name (null: the default);
    // `guard` sets a connection up as the writing one is (what the file
    // may not run). `clock` (null: the host's steady clock) must outlive
    // the checkpointer.
    static std::unique_ptr<WalCheckpointer> Start(const std::filesystem::path& path,
                                                  const char* vfs, void (*guard)(sqlite3*),
                                                  std::chrono::milliseconds interval,
                                                  Clock* clock = nullptr,
                                                  std::int64_t logLimit = kDefaultLogLimit);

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
    // On the caller's thread, which waits for the disk: copies the whole log
    // into the synced main file, starts the log over with its header synced,
    // and pins it again. For safe points only, with no write transaction
    // open on the writing connection. False (logged) when the log could not
    // be started over; the rounds then try again.
    bool Restart();
    // How long a log of `frames` frames is, in bytes.
    std::int64_t LogBytes(int frames) const;

private:
    // A read transaction held open on a spare connection.
    struct Pin {
        sqlite3* db = nullptr;
        bool held = false;
    };

    WalCheckpointer(sqlite3* db, std::array<Pin, 2> pins, std::string name,
                    std::chrono::milliseconds interval, Clock* clock, std::int64_t frameBytes,
                    std::int64_t logLimit);
    void Run();
    Clock::TimePoint Now();
    void Wait(std::unique_lock<std::mutex>& lock, Clock::TimePoint deadline);
    // How a round ended: every write noted before it in the synced main
    // file, part of the log left for a write under way, or an error.
    struct Outcome {
        enum Status { Complete, Partial, Failed } status = Complete;
        std::string error;
    };
    // One self-timed or requested round, holding io_.
    Outcome Round();
    // Restart's work, holding io_: true when the whole log was copied.
    bool RestartLocked();
    // Makes the log file a few megabytes long ahead of the log.
    void Reserve();
    bool Take(Pin& pin);
    void Drop(Pin& pin);
    void DropPins();
    bool Pinned() const { return pins_[0].held || pins_[1].held; }
    // Writes one frame (the header's own schema number, unchanged) so the
    // log has something a fresh pin can hold on to.
    int TouchLog();
    // Holding mutex_: writes noted before `upTo` are in the main file.
    void Succeeded(std::uint64_t upTo);

    sqlite3* db_;  // the checkpointing connection; closed after the thread stops
    std::array<Pin, 2> pins_;
    std::string name_;
    std::chrono::milliseconds interval_;
    Clock* clock_;  // null: the host's steady clock
    std::int64_t frameBytes_;
    std::int64_t logLimit_;
    std::atomic<std::uint64_t> written_{0};
    // Held for any use of db_ and the pins: by the thread during a round,
    // by the writer's thread in Restart.
    std::mutex io_;
    std::mutex mutex_;
    std::condition_variable wake_;    // requests and stopping
    std::condition_variable done_;    // a checkpoint completed
    std::uint64_t checkpointed_ = 0;  // writes noted before the last good checkpoint
    bool requested_ = false;
    bool restarted_ = false;  // a Restart: the interval starts anew
    bool stopping_ = false;
    bool failing_ = false;  // logs a run of failing checkpoints once
    std::thread thread_;    // last: starts once every member above is ready
};

}  // namespace platform
