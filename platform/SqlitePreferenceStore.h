#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/PlayerPrefs.h"

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

// The preference store in one SQLite file: one row per key, written in WAL
// mode with full sync, one transaction per call, so every Set, DeleteKey and
// DeleteAll has reached the disk when it returns. Keys and values only ever
// travel as bound parameters. The file stays locked while the store is open
// (one game per store). Used from one thread at a time (the statements are
// shared).
class SqlitePreferenceStore final : public engine::PreferenceStore {
public:
    // The store's file name inside the game's data directory.
    static constexpr std::string_view kFileName = "prefs.sqlite";

    // Opens the store file at `path`, creating it when missing. A file that
    // cannot be used (not a database, failing its check, unreadable, not a
    // regular file) is renamed to "<path>.corrupt-<n>" (its -wal/-shm/-journal
    // companions beside it), never replacing an earlier one, and an empty
    // store is made at `path`. When no file store can be made, the result is
    // a MemoryPreferenceStore, as when another program (a second copy of the
    // game) holds the file. Every such case is logged on "prefs". Never null.
    // The path ":memory:" gives OpenInMemory().
    static std::unique_ptr<engine::PreferenceStore> Open(const std::filesystem::path& path);

    // A store in an SQLite in-memory database (tests); lost when destroyed.
    // Null, logged, only when SQLite itself fails.
    static std::unique_ptr<SqlitePreferenceStore> OpenInMemory();

    ~SqlitePreferenceStore() override;
    SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
    SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

    // A read or write that fails (disk full, I/O error) is logged on "prefs";
    // a failed read reads as absent, a failed write leaves the store as it was.
    std::optional<engine::PrefValue> Get(std::string_view key) const override;
    void Set(std::string_view key, const engine::PrefValue& value) override;
    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    std::vector<std::pair<std::string, engine::PrefValue>> All() const override;
    // SQLite's own transaction (BEGIN IMMEDIATE, COMMIT, ROLLBACK); a failed
    // commit is logged and rolled back, so the writes stay all or nothing.
    bool BeginTransaction() override;
    void CommitTransaction() override;
    void RollbackTransaction() override;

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
    // anything else (locked by another process, out of memory) is not.
    enum class Failure { Damaged, Other };
    struct OpenError {
        Failure failure;
        std::string reason;
    };

    SqlitePreferenceStore(Database db, std::string name);
    static std::unique_ptr<SqlitePreferenceStore> TryOpen(const std::filesystem::path& path,
                                                          OpenError& error);
    std::optional<OpenError> Prepare();
    void ReportWrite(int rc, std::string_view what, std::string_view key);
    void ReportRead(int rc, std::string_view what, std::string_view key) const;
    std::optional<engine::PrefValue> ReadValue(sqlite3_stmt* statement, int typeColumn,
                                               std::string_view key) const;

    // Declared first so the statements are finalized before it closes.
    Database db_;
    std::string name_;  // the file path, for log messages
    Statement get_;
    Statement has_;
    Statement set_;
    Statement delete_;
    Statement deleteAll_;
    Statement all_;
    bool writeFailing_ = false;  // logs a run of failing writes once
    mutable bool readFailing_ = false;
};

}  // namespace platform
