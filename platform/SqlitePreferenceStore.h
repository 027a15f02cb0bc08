#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/PlayerPrefs.h"
#include "platform/WalCheckpointer.h"

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

// The preference store in one SQLite file: one row per key, written in WAL
// mode with `synchronous = NORMAL`, one transaction per call (or per
// PreferenceStore transaction). A change is in the log when the call returns,
// so it survives the game being killed at once; no call waits for the disk.
// At most once a second while values change the log is synced and copied
// into the main file off the game's thread, so a power cut loses at most
// about the last second of changes and never leaves a file that does not
// open. The log only ever grows under sets (starting it over needs a sync);
// opening, quitting and a SafePoint (a scene change) once the log has grown
// past a few megabytes wait for the disk instead: the whole log goes into
// the main file and starts over there. Reads come from a copy
// of the values held in memory. Keys and values only ever travel as bound
// parameters; nothing stored in the file (triggers, views) ever runs. One
// game owns its store: the file is locked for the whole run. Used from one
// thread at a time.
class SqlitePreferenceStore final : public engine::PreferenceStore {
public:
    // The store's file name inside the game's data directory.
    static constexpr std::string_view kFileName = "prefs.sqlite";

    // Opens the store file at `path`, creating it when missing.
    // A damaged file (it does not parse, fails its integrity check, or holds
    // anything but exactly the preference table) is renamed to
    // "<path>.corrupt-<n>" (with its -wal/-shm/-journal companions), never
    // replacing an earlier one, and an empty store is made at `path`.
    // Trouble that is not damage (no permission, a directory in its place,
    // another copy of the game holding it, an I/O error, a full disk) leaves
    // the file untouched: the result is then a memory store whose
    // KeepsValues() is false. Every such case is logged on "prefs". Never
    // null. The path ":memory:" gives OpenInMemory(). `vfs` names SQLite's
    // file-system layer (tests inject faults through it; null: the default);
    // `clock` times the checkpoints (tests step it; null: the host's steady
    // clock) and must outlive the store.
    static std::unique_ptr<engine::PreferenceStore> Open(const std::filesystem::path& path,
                                                         const char* vfs = nullptr,
                                                         WalCheckpointer::Clock* clock = nullptr);

    // A store in an SQLite in-memory database (tests); lost when destroyed.
    // Null, logged, only when SQLite itself fails.
    static std::unique_ptr<SqlitePreferenceStore> OpenInMemory();

    // Rolls back a transaction left open, checkpoints the log into the main
    // file and syncs it.
    ~SqlitePreferenceStore() override;
    SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
    SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

    // A write that fails (disk full, I/O error) is logged on "prefs" once;
    // from then on the store keeps its values in memory only for the rest
    // of the run (KeepsValues() is false), so the file stays as it was after
    // its last good write instead of holding a mix of old and new values.
    std::optional<engine::PrefValue> Get(std::string_view key) const override;
    void Set(std::string_view key, const engine::PrefValue& value) override;
    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    std::vector<std::pair<std::string, engine::PrefValue>> All() const override;
    bool KeepsValues() const override { return keeping_; }
    void SafePoint() override;

    // Waits (at most `timeout`) until every change made so far is
    // checkpointed into the synced main file. False when that did not
    // happen in time or the store keeps nothing on disk.
    bool Flush(std::chrono::milliseconds timeout);

protected:
    void BeginOutermost() override;
    bool CommitOutermost() override;
    void RollbackOutermost() override;

private:
    struct CloseDatabase {
        void operator()(sqlite3* db) const;
    };
    struct FinalizeStatement {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Database = std::unique_ptr<sqlite3, CloseDatabase>;
    using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

    // Why a file could not become a store: damaged files are moved aside,
    // trouble (locked, unreadable, full, out of memory) leaves them alone.
    enum class Failure { Damaged, Trouble };
    struct OpenError {
        Failure failure;
        std::string reason;
    };

    SqlitePreferenceStore(Database db, std::string name);
    static std::unique_ptr<SqlitePreferenceStore> TryOpen(const std::filesystem::path& path,
                                                          const char* vfs,
                                                          WalCheckpointer::Clock* clock,
                                                          OpenError& error);
    std::optional<OpenError> Prepare();
    std::optional<OpenError> LoadValues();
    // Runs a cached statement to its end; SQLITE_DONE when it succeeded.
    int Write(sqlite3_stmt* statement);
    // A failed write: log it and keep everything in memory from now on.
    void WriteFailed(int rc, std::string_view what, std::string_view key);
    void Written();
    // SQLite's hook after each commit of the connection: the log's length.
    static int Committed(void* store, sqlite3* db, const char* database, int frames);
    std::optional<engine::PrefValue> ReadValue(sqlite3_stmt* statement, int typeColumn,
                                               std::string_view key) const;

    // Declared first so the statements are finalized before it closes.
    Database db_;
    std::string name_;  // the file path, for log messages
    Statement set_;
    Statement delete_;
    Statement deleteAll_;
    Statement all_;
    Statement begin_;
    Statement commit_;
    Statement rollback_;
    engine::MemoryPreferenceStore values_;           // every stored value
    std::unique_ptr<WalCheckpointer> checkpointer_;  // file stores only
    int lockFd_ = -1;    // holds the file for this run; closed after db_
    int logFrames_ = 0;  // the log's length in frames after the last commit
    bool keeping_ = true;
    bool fileStore_ = false;
};

}  // namespace platform
