#pragma once

#include <atomic>
#include <thread>

struct sqlite3_vfs;

namespace platform::test {

// An SQLite file-system layer over the default one that fails on demand, so
// tests can give the store trouble that root cannot be given with file
// permissions: a file that cannot be opened, reads that fail, a full disk.
// Each fault holds an SQLite result code (0: no fault). Registered under
// Name() on first use; thread-safe (the store checkpoints on a thread).
class FaultyVfs {
public:
    static FaultyVfs& Instance();
    static constexpr const char* Name() { return "dw-faulty"; }

    std::atomic<int> openMainFile{0};   // opening the database file itself
    std::atomic<int> openLog{0};        // opening (creating) its -wal log
    std::atomic<int> readMainFile{0};   // reading the database file
    std::atomic<int> write{0};          // writing any file
    std::atomic<int> writeMainFile{0};  // writing the database file itself

    // What reached the database file itself: in write-ahead mode only a
    // checkpoint writes and syncs it. Counted whether or not a fault hits.
    std::atomic<int> mainFileWrites{0};
    std::atomic<int> mainFileSyncs{0};
    // Writes and syncs of the database file made on `watched` (a test
    // watches its own thread, standing for the game's).
    std::atomic<std::thread::id> watched{};
    std::atomic<int> mainFileTouchesOnWatched{0};
    // Syncs of any file (the log too) made on `watched`.
    std::atomic<int> syncsOnWatched{0};
    // Writes of a log's header, on any thread: each starts the log over.
    std::atomic<int> logStarts{0};

    // Clears the faults and the counts.
    void Clear();

private:
    FaultyVfs();
};

// Clears every fault when it goes, so a failing test leaves none behind.
class FaultScope {
public:
    FaultScope() { FaultyVfs::Instance(); }
    ~FaultScope() { FaultyVfs::Instance().Clear(); }
    FaultScope(const FaultScope&) = delete;
    FaultScope& operator=(const FaultScope&) = delete;
};

}  // namespace platform::test
