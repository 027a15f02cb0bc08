#include "platform/SqlitePreferenceStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <system_error>

#include "engine/Log.h"

namespace platform {
namespace {

constexpr std::string_view kChannel = "prefs";
constexpr int kSchemaVersion = 1;

// The type column. Fixed numbers, independent of the variant's order, since
// they live on in players' files.
enum StoredType : int { kInt = 1, kBool = 2, kText = 3, kBytes = 4 };

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs ("
    "key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value BLOB) WITHOUT ROWID";

// SQLite companions of a database file that belong with it when it moves.
constexpr std::array<std::string_view, 3> kCompanions = {"-wal", "-shm", "-journal"};

// Resets a cached statement and drops its bindings when a call is done with
// it, so no bound pointer outlives the caller's key or value.
class StatementUse {
public:
    explicit StatementUse(sqlite3_stmt* statement) : statement_(statement) {}
    ~StatementUse() {
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
    }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;

private:
    sqlite3_stmt* statement_;
};

int BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    // A null pointer would bind SQL NULL instead of empty text.
    const char* data = text.empty() ? "" : text.data();
    return sqlite3_bind_text64(statement, index, data, text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

int BindValue(sqlite3_stmt* statement, int typeIndex, int valueIndex,
              const engine::PrefValue& value) {
    struct Binder {
        sqlite3_stmt* s;
        int typeIndex;
        int valueIndex;
        int operator()(int v) const {
            int rc = sqlite3_bind_int(s, typeIndex, kInt);
            return rc != SQLITE_OK ? rc : sqlite3_bind_int64(s, valueIndex, v);
        }
        int operator()(bool v) const {
            int rc = sqlite3_bind_int(s, typeIndex, kBool);
            return rc != SQLITE_OK ? rc : sqlite3_bind_int(s, valueIndex, v ? 1 : 0);
        }
        int operator()(const std::string& v) const {
            int rc = sqlite3_bind_int(s, typeIndex, kText);
            return rc != SQLITE_OK ? rc : BindText(s, valueIndex, v);
        }
        int operator()(const engine::Bytes& v) const {
            int rc = sqlite3_bind_int(s, typeIndex, kBytes);
            if (rc != SQLITE_OK) {
                return rc;
            }
            // A null pointer would bind SQL NULL instead of an empty blob.
            if (v.empty()) {
                return sqlite3_bind_zeroblob(s, valueIndex, 0);
            }
            return sqlite3_bind_blob64(s, valueIndex, v.data(), v.size(), SQLITE_STATIC);
        }
    };
    return std::visit(Binder{statement, typeIndex, valueIndex}, value);
}

std::string ErrorText(sqlite3* db, int rc) {
    std::string text = db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    return text + " (code " + std::to_string(rc) + ")";
}

std::string Quoted(std::string_view key) {
    std::string quoted;
    quoted.reserve(key.size() + 2);
    quoted.append(1, '"').append(key).append(1, '"');
    return quoted;
}

// "save \"Stage\"", or just "delete every key" when no key is involved.
std::string Action(std::string_view what, std::string_view key) {
    return key.empty() ? std::string(what) : std::string(what) + " " + Quoted(key);
}

bool Exists(const std::filesystem::path& path) {
    std::error_code ec;
    // symlink_status: a dangling link still occupies the name.
    return std::filesystem::exists(std::filesystem::symlink_status(path, ec));
}

std::filesystem::path WithSuffix(const std::filesystem::path& path, std::string_view suffix) {
    std::filesystem::path result = path;
    result += std::string(suffix);
    return result;
}

// Renames without ever replacing `to`. Returns 0 or an errno value.
int RenameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return 0;
    }
    if (errno != EINVAL && errno != ENOSYS) {
        return errno;
    }
    // The file system cannot refuse to replace: a hard link can (files only).
    std::error_code ec;
    if (!std::filesystem::is_directory(std::filesystem::symlink_status(from, ec))) {
        if (link(from.c_str(), to.c_str()) != 0) {
            return errno;
        }
        return unlink(from.c_str()) == 0 ? 0 : errno;
    }
    if (Exists(to)) {
        return EEXIST;
    }
    return std::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

// Moves a damaged store (and its companions) to the first free
// "<path>.corrupt-<n>". Earlier moved-aside files are never touched.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path,
                                               std::string& why) {
    constexpr int kMaxAttempts = 10000;
    for (int n = 1; n <= kMaxAttempts; ++n) {
        auto target = WithSuffix(path, ".corrupt-" + std::to_string(n));
        bool taken = Exists(target);
        for (auto companion : kCompanions) {
            taken = taken || Exists(WithSuffix(target, companion));
        }
        if (taken) {
            continue;
        }
        if (int err = RenameNoReplace(path, target); err != 0) {
            if (err == EEXIST || err == ENOTEMPTY) {
                continue;  // appeared since the check
            }
            why = std::strerror(err);
            return std::nullopt;
        }
        for (auto companion : kCompanions) {
            auto from = WithSuffix(path, companion);
            if (!Exists(from)) {
                continue;
            }
            // The log may hold the file's latest changes; left behind, SQLite
            // would discard it when the fresh store opens.
            if (int err = RenameNoReplace(from, WithSuffix(target, companion)); err != 0) {
                why = "moved the file to " + target.string() + " but not its " +
                      std::string(companion) + " file: " + std::strerror(err);
                return std::nullopt;
            }
        }
        return target;
    }
    why = "no free name for it after " + std::to_string(kMaxAttempts) + " tries";
    return std::nullopt;
}

// Whether an SQLite failure means the file itself is bad (as opposed to
// locked, full or out of memory), given whether the file existed before.
bool IsDamage(int rc, bool existed) {
    switch (rc & 0xff) {
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
        case SQLITE_FORMAT:
            return true;
        case SQLITE_CANTOPEN:
            return existed;
        case SQLITE_IOERR:
            return existed && (rc == SQLITE_IOERR_READ || rc == SQLITE_IOERR_SHORT_READ);
        default:
            return false;
    }
}

}  // namespace

void SqlitePreferenceStore::CloseDatabase::operator()(sqlite3* db) const {
    sqlite3_close_v2(db);
}

void SqlitePreferenceStore::FinalizeStatement::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

SqlitePreferenceStore::SqlitePreferenceStore(Database db, std::string name)
    : db_(std::move(db)), name_(std::move(name)) {}

SqlitePreferenceStore::~SqlitePreferenceStore() = default;

std::unique_ptr<engine::PreferenceStore> SqlitePreferenceStore::Open(
    const std::filesystem::path& path) {
    if (path == ":memory:") {
        if (auto store = OpenInMemory()) {
            return store;
        }
        return std::make_unique<engine::MemoryPreferenceStore>();
    }
    const std::string name = path.string();
    OpenError error;
    if (auto store = TryOpen(path, error)) {
        return store;
    }
    if (error.failure != Failure::Damaged) {
        engine::Log::Error(kChannel, "cannot open the preference store " + name + ": " +
                                         error.reason +
                                         "; saved values are kept in memory for this run only");
        return std::make_unique<engine::MemoryPreferenceStore>();
    }
    std::string why;
    auto aside = MoveAside(path, why);
    if (!aside) {
        engine::Log::Error(kChannel, "the preference store " + name + " is damaged (" +
                                         error.reason + ") and could not be moved aside (" + why +
                                         "); saved values are kept in memory for this run only");
        return std::make_unique<engine::MemoryPreferenceStore>();
    }
    engine::Log::Error(kChannel, "the preference store " + name + " is damaged (" + error.reason +
                                     "); moved it to " + aside->string() +
                                     " and started an empty store");
    OpenError fresh;
    if (auto store = TryOpen(path, fresh)) {
        return store;
    }
    engine::Log::Error(kChannel, "cannot create a fresh preference store at " + name + ": " +
                                     fresh.reason +
                                     "; saved values are kept in memory for this run only");
    return std::make_unique<engine::MemoryPreferenceStore>();
}

std::unique_ptr<SqlitePreferenceStore> SqlitePreferenceStore::OpenInMemory() {
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(":memory:", &raw,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_EXRESCODE,
                             nullptr);
    Database db(raw);
    std::string failure;
    if (rc != SQLITE_OK) {
        failure = ErrorText(db.get(), rc);
    } else if (rc = sqlite3_exec(db.get(), kCreateTable, nullptr, nullptr, nullptr);
               rc != SQLITE_OK) {
        failure = ErrorText(db.get(), rc);
    }
    if (failure.empty()) {
        std::unique_ptr<SqlitePreferenceStore> store(
            new SqlitePreferenceStore(std::move(db), ":memory:"));
        if (auto error = store->Prepare()) {
            failure = error->reason;
        } else {
            return store;
        }
    }
    engine::Log::Error(kChannel, "cannot make an in-memory preference store: " + failure);
    return nullptr;
}

std::unique_ptr<SqlitePreferenceStore> SqlitePreferenceStore::TryOpen(
    const std::filesystem::path& path, OpenError& error) {
    std::error_code ec;
    auto status = std::filesystem::status(path, ec);
    const bool existed = std::filesystem::exists(status);
    if (existed && !std::filesystem::is_regular_file(status)) {
        error = {Failure::Damaged, std::filesystem::is_directory(status)
                                       ? "a directory is in its place"
                                       : "it is not a regular file"};
        return nullptr;
    }
    auto fail = [&](sqlite3* db, int rc, std::string_view doing) {
        if ((rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED) {
            error = {Failure::Other, "another program (another copy of the game?) is using it"};
        } else {
            error = {IsDamage(rc, existed) ? Failure::Damaged : Failure::Other,
                     std::string(doing) + ": " + ErrorText(db, rc)};
        }
        return nullptr;
    };

    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &raw,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_EXRESCODE,
                             nullptr);
    Database db(raw);
    if (rc != SQLITE_OK) {
        return fail(db.get(), rc, "opening");
    }
    // Until the file has passed its checks nothing may write to it, not even
    // the checkpoint SQLite makes when the last connection closes.
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // The file is the player's, but a crafted one must not run code through
    // triggers or views when we write to it.
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    // A program holding the file briefly (a backup) is waited for; a lock
    // held longer is not damage either (see fail above).
    sqlite3_busy_timeout(db.get(), 250);

    // One game owns its store: holding the lock for the whole run keeps the
    // log's index in memory instead of a shared file and saves the locking
    // system calls on every read and write. A second copy of the game gets
    // "busy" and keeps its values in memory.
    if (rc = sqlite3_exec(db.get(), "PRAGMA locking_mode = EXCLUSIVE", nullptr, nullptr, nullptr);
        rc != SQLITE_OK) {
        return fail(db.get(), rc, "taking the store for this run");
    }
    {
        sqlite3_stmt* rawCheck = nullptr;
        rc = sqlite3_prepare_v2(db.get(), "PRAGMA quick_check", -1, &rawCheck, nullptr);
        Statement check(rawCheck);
        if (rc != SQLITE_OK) {
            return fail(db.get(), rc, "reading");
        }
        std::string verdict;
        while ((rc = sqlite3_step(check.get())) == SQLITE_ROW) {
            auto* text = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
            if (verdict.empty() && text != nullptr) {
                verdict = text;
            } else if (verdict == "ok") {
                verdict = "more than one answer";
            }
        }
        if (rc != SQLITE_DONE) {
            return fail(db.get(), rc, "checking");
        }
        if (verdict != "ok") {
            error = {Failure::Damaged, "failed its check: " + verdict};
            return nullptr;
        }
    }
    bool hasPrefs = false;
    {
        sqlite3_stmt* rawSchema = nullptr;
        rc = sqlite3_prepare_v2(db.get(),
                                "SELECT count(*), count(*) FILTER (WHERE type = 'table' AND "
                                "name = 'prefs') FROM sqlite_schema",
                                -1, &rawSchema, nullptr);
        Statement schema(rawSchema);
        if (rc != SQLITE_OK || (rc = sqlite3_step(schema.get())) != SQLITE_ROW) {
            return fail(db.get(), rc, "reading its tables");
        }
        const bool hasObjects = sqlite3_column_int(schema.get(), 0) > 0;
        hasPrefs = sqlite3_column_int(schema.get(), 1) > 0;
        if (hasObjects && !hasPrefs) {
            error = {Failure::Damaged, "it is a database without preferences in it"};
            return nullptr;
        }
    }

    std::unique_ptr<SqlitePreferenceStore> store(
        new SqlitePreferenceStore(Database(db.release()), path.string()));
    sqlite3* handle = store->db_.get();
    // An existing table is checked before anything is written: a table of
    // another shape means the file is not ours.
    if (hasPrefs) {
        if (auto prepareError = store->Prepare()) {
            error = {Failure::Damaged,
                     "its table is not a preference table: " + prepareError->reason};
            return nullptr;
        }
    }

    {
        sqlite3_stmt* rawMode = nullptr;
        rc = sqlite3_prepare_v2(handle, "PRAGMA journal_mode = WAL", -1, &rawMode, nullptr);
        Statement mode(rawMode);
        if (rc != SQLITE_OK || (rc = sqlite3_step(mode.get())) != SQLITE_ROW) {
            return fail(handle, rc, "switching to write-ahead logging");
        }
        auto* text = reinterpret_cast<const char*>(sqlite3_column_text(mode.get(), 0));
        std::string journal = text != nullptr ? text : "";
        if (journal != "wal") {
            engine::Log::Warning(kChannel, "the preference store " + path.string() +
                                               " cannot use write-ahead logging; it uses \"" +
                                               journal + "\" instead");
        }
    }
    const std::string setup = std::string("PRAGMA synchronous = FULL; ") + kCreateTable +
                              "; PRAGMA user_version = " + std::to_string(kSchemaVersion);
    if (rc = sqlite3_exec(handle, setup.c_str(), nullptr, nullptr, nullptr); rc != SQLITE_OK) {
        return fail(handle, rc, "setting it up");
    }
    if (!store->get_) {
        if (auto prepareError = store->Prepare()) {
            error = {Failure::Other, prepareError->reason};
            return nullptr;
        }
    }
    sqlite3_db_config(handle, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return store;
}

std::optional<SqlitePreferenceStore::OpenError> SqlitePreferenceStore::Prepare() {
    struct Query {
        Statement* statement;
        const char* sql;
    };
    const std::array<Query, 6> queries = {{
        {&get_, "SELECT type, value FROM prefs WHERE key = ?1"},
        {&has_, "SELECT 1 FROM prefs WHERE key = ?1"},
        {&set_,
         "INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3) "
         "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value"},
        {&delete_, "DELETE FROM prefs WHERE key = ?1"},
        {&deleteAll_, "DELETE FROM prefs"},
        {&all_, "SELECT key, type, value FROM prefs ORDER BY key"},
    }};
    for (const auto& query : queries) {
        sqlite3_stmt* raw = nullptr;
        int rc =
            sqlite3_prepare_v3(db_.get(), query.sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
        query.statement->reset(raw);
        if (rc != SQLITE_OK) {
            for (const auto& q : queries) {
                q.statement->reset();
            }
            return OpenError{Failure::Other, ErrorText(db_.get(), rc)};
        }
    }
    return std::nullopt;
}

void SqlitePreferenceStore::ReportWrite(int rc, std::string_view what, std::string_view key) {
    if (rc == SQLITE_DONE || rc == SQLITE_OK) {
        writeFailing_ = false;
        return;
    }
    if (writeFailing_) {
        return;
    }
    writeFailing_ = true;
    engine::Log::Error(kChannel, "could not " + Action(what, key) + " in " + name_ + ": " +
                                     ErrorText(db_.get(), rc) +
                                     "; the change is not saved (further failures are not "
                                     "logged until a write succeeds)");
}

void SqlitePreferenceStore::ReportRead(int rc, std::string_view what, std::string_view key) const {
    if (rc == SQLITE_DONE || rc == SQLITE_ROW || rc == SQLITE_OK) {
        readFailing_ = false;
        return;
    }
    if (readFailing_) {
        return;
    }
    readFailing_ = true;
    engine::Log::Error(kChannel, "could not " + Action(what, key) + " in " + name_ + ": " +
                                     ErrorText(db_.get(), rc) +
                                     "; it reads as absent (further failures are not logged "
                                     "until a read succeeds)");
}

std::optional<engine::PrefValue> SqlitePreferenceStore::ReadValue(sqlite3_stmt* statement,
                                                                  int typeColumn,
                                                                  std::string_view key) const {
    const int valueColumn = typeColumn + 1;
    const int storage = sqlite3_column_type(statement, valueColumn);
    const auto type = sqlite3_column_int64(statement, typeColumn);
    if (type == kInt && storage == SQLITE_INTEGER) {
        auto v = sqlite3_column_int64(statement, valueColumn);
        if (v >= INT_MIN && v <= INT_MAX) {
            return engine::PrefValue(static_cast<int>(v));
        }
    } else if (type == kBool && storage == SQLITE_INTEGER) {
        auto v = sqlite3_column_int64(statement, valueColumn);
        if (v == 0 || v == 1) {
            return engine::PrefValue(v == 1);
        }
    } else if (type == kText && storage == SQLITE_TEXT) {
        auto* data = reinterpret_cast<const char*>(sqlite3_column_text(statement, valueColumn));
        auto size = static_cast<std::size_t>(sqlite3_column_bytes(statement, valueColumn));
        return std::optional<engine::PrefValue>(std::in_place, std::in_place_type<std::string>,
                                                data != nullptr ? data : "", size);
    } else if (type == kBytes && storage == SQLITE_BLOB) {
        auto* data = static_cast<const std::uint8_t*>(sqlite3_column_blob(statement, valueColumn));
        auto size = static_cast<std::size_t>(sqlite3_column_bytes(statement, valueColumn));
        if (data == nullptr) {
            size = 0;  // SQLite gives no pointer for an empty blob
        }
        return std::optional<engine::PrefValue>(std::in_place, std::in_place_type<engine::Bytes>,
                                                data, data + size);
    }
    engine::Log::Warning(kChannel, "the stored value of " + Quoted(key) + " in " + name_ +
                                       " is malformed (type " + std::to_string(type) +
                                       "); it reads as absent");
    return std::nullopt;
}

std::optional<engine::PrefValue> SqlitePreferenceStore::Get(std::string_view key) const {
    StatementUse use(get_.get());
    int rc = BindText(get_.get(), 1, key);
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(get_.get());
    }
    ReportRead(rc, "read", key);
    if (rc != SQLITE_ROW) {
        return std::nullopt;
    }
    return ReadValue(get_.get(), 0, key);
}

void SqlitePreferenceStore::Set(std::string_view key, const engine::PrefValue& value) {
    StatementUse use(set_.get());
    int rc = BindText(set_.get(), 1, key);
    if (rc == SQLITE_OK) {
        rc = BindValue(set_.get(), 2, 3, value);
    }
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(set_.get());
    }
    ReportWrite(rc, "save", key);
}

bool SqlitePreferenceStore::HasKey(std::string_view key) const {
    StatementUse use(has_.get());
    int rc = BindText(has_.get(), 1, key);
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(has_.get());
    }
    ReportRead(rc, "look up", key);
    return rc == SQLITE_ROW;
}

void SqlitePreferenceStore::DeleteKey(std::string_view key) {
    StatementUse use(delete_.get());
    int rc = BindText(delete_.get(), 1, key);
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(delete_.get());
    }
    ReportWrite(rc, "delete", key);
}

void SqlitePreferenceStore::DeleteAll() {
    StatementUse use(deleteAll_.get());
    ReportWrite(sqlite3_step(deleteAll_.get()), "delete every key", {});
}

std::vector<std::pair<std::string, engine::PrefValue>> SqlitePreferenceStore::All() const {
    std::vector<std::pair<std::string, engine::PrefValue>> result;
    StatementUse use(all_.get());
    int rc;
    while ((rc = sqlite3_step(all_.get())) == SQLITE_ROW) {
        auto* data = reinterpret_cast<const char*>(sqlite3_column_text(all_.get(), 0));
        std::string key(data != nullptr ? data : "",
                        static_cast<std::size_t>(sqlite3_column_bytes(all_.get(), 0)));
        if (auto value = ReadValue(all_.get(), 1, key)) {
            result.emplace_back(std::move(key), std::move(*value));
        }
    }
    ReportRead(rc, "list the keys", {});
    return result;
}

bool SqlitePreferenceStore::BeginTransaction() {
    if (sqlite3_get_autocommit(db_.get()) == 0) {
        return false;
    }
    const int rc = sqlite3_exec(db_.get(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    ReportWrite(rc, "begin a transaction", {});
    return rc == SQLITE_OK;
}

void SqlitePreferenceStore::CommitTransaction() {
    const int rc = sqlite3_exec(db_.get(), "COMMIT", nullptr, nullptr, nullptr);
    ReportWrite(rc, "commit a transaction", {});
    if (rc != SQLITE_OK && sqlite3_get_autocommit(db_.get()) == 0) {
        sqlite3_exec(db_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    }
}

void SqlitePreferenceStore::RollbackTransaction() {
    if (sqlite3_get_autocommit(db_.get()) != 0) {
        return;
    }
    ReportWrite(sqlite3_exec(db_.get(), "ROLLBACK", nullptr, nullptr, nullptr),
                "roll back a transaction", {});
}

}  // namespace platform
