#include "platform/SqlitePreferenceStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <system_error>
#include <utility>

#include "engine/Log.h"
#include "platform/UniqueFd.h"
#include "platform/WalCheckpointer.h"

namespace platform {
namespace {

constexpr std::string_view kChannel = "prefs";
constexpr int kSchemaVersion = 1;

// The type column. Fixed numbers, independent of the variant's order, since
// they live on in players' files.
enum StoredType : int { kInt = 1, kBool = 2, kText = 3, kBytes = 4 };

// The preference table exactly as SQLite records it in the file's schema.
constexpr std::string_view kTableSql =
    "CREATE TABLE prefs ("
    "key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value BLOB) WITHOUT ROWID";
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs ("
    "key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value BLOB) WITHOUT ROWID";

// How often the log is synced into the main file while values change: the
// most a power cut can lose.
constexpr std::chrono::milliseconds kCheckpointInterval{1000};

// A log longer than this at a scene change is started over there (the
// change then waits for the disk); a shorter one goes on growing.
constexpr std::int64_t kRestartAtSceneChange = std::int64_t{4} << 20;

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

// Whether an SQLite failure means the file itself is bad, as opposed to
// trouble reaching it (permissions, locks, I/O errors, a full disk, memory).
bool IsDamage(int rc) {
    switch (rc & 0xff) {
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
        case SQLITE_FORMAT:
            return true;
        default:
            return false;
    }
}

// Takes the store file for this run: creates it when missing and holds an
// exclusive lock on it, so that of two copies of the game started at once
// exactly one gets it and neither waits on the other. The lock is taken
// before SQLite reads anything and the system drops it when the process
// ends, however it ends. An empty text on success, else why not.
std::string TakeFile(const std::filesystem::path& path, UniqueFd& lock) {
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (std::filesystem::is_directory(status)) {
        return "a directory is in its place";
    }
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        return "it is not a regular file";
    }
    // A file renamed between our open and our lock (a damaged one that the
    // copy holding it moved aside) is no longer the store: open again.
    constexpr int kAttempts = 5;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        UniqueFd fd(::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600));
        if (fd.Get() < 0) {
            return std::string("cannot open it: ") + std::strerror(errno);
        }
        if (::flock(fd.Get(), LOCK_EX | LOCK_NB) != 0) {
            if (errno == EWOULDBLOCK) {
                return "another copy of the game is using it";
            }
            return std::string("cannot lock it: ") + std::strerror(errno);
        }
        struct stat held {};
        struct stat named {};
        if (::fstat(fd.Get(), &held) == 0 && ::stat(path.c_str(), &named) == 0 &&
            held.st_dev == named.st_dev && held.st_ino == named.st_ino) {
            lock = std::move(fd);
            return {};
        }
    }
    return "it keeps being replaced while it is opened";
}

void ConfigureGuards(sqlite3* db) {
    // The file is the player's, but a crafted one must not run anything
    // when we read or write it: no triggers, no views, no functions the
    // schema names, no writes to the schema.
    sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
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

SqlitePreferenceStore::~SqlitePreferenceStore() {
    if (db_ && sqlite3_get_autocommit(db_.get()) == 0) {
        engine::Log::Warning(kChannel, "a transaction on " + name_ +
                                           " was still open at the end; it is rolled back");
        Write(rollback_.get());
    }
    // The checkpointing connection goes first, so the last checkpoint can
    // empty the log and SQLite can remove it when it closes.
    checkpointer_.reset();
    if (fileStore_ && db_) {
        int rc = sqlite3_wal_checkpoint_v2(db_.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr,
                                           nullptr);
        if (rc != SQLITE_OK) {
            engine::Log::Error(kChannel, "could not checkpoint the preference store " + name_ +
                                             " at quit: " + ErrorText(db_.get(), rc) +
                                             "; its log keeps the changes");
        }
    }
    for (Statement* statement :
         {&set_, &delete_, &deleteAll_, &all_, &begin_, &commit_, &rollback_}) {
        statement->reset();
    }
    db_.reset();
    // Only now: closing any descriptor of the file drops the process's
    // SQLite locks on it.
    if (lockFd_ >= 0) {
        ::close(lockFd_);
    }
}

std::unique_ptr<engine::PreferenceStore> SqlitePreferenceStore::Open(
    const std::filesystem::path& path, const char* vfs, WalCheckpointer::Clock* clock) {
    if (path == ":memory:") {
        if (auto store = OpenInMemory()) {
            return store;
        }
        return std::make_unique<engine::MemoryPreferenceStore>();
    }
    const std::string name = path.string();
    auto inMemory = [&](const std::string& why) -> std::unique_ptr<engine::PreferenceStore> {
        engine::Log::Error(kChannel, why + "; saved values are kept in memory for this run only");
        return std::make_unique<engine::MemoryPreferenceStore>(
            engine::MemoryPreferenceStore::Fallback());
    };
    UniqueFd lock;
    if (auto why = TakeFile(path, lock); !why.empty()) {
        return inMemory("cannot open the preference store " + name + ": " + why +
                        " (the file is left as it is)");
    }
    OpenError error;
    if (auto store = TryOpen(path, vfs, clock, error)) {
        store->lockFd_ = lock.Release();
        return store;
    }
    if (error.failure != Failure::Damaged) {
        return inMemory("cannot open the preference store " + name + ": " + error.reason +
                        " (the file is left as it is)");
    }
    // Still holding the damaged file's lock: no other copy can take it and
    // move away the fresh store made below.
    std::string why;
    auto aside = MoveAside(path, why);
    if (!aside) {
        return inMemory("the preference store " + name + " is damaged (" + error.reason +
                        ") and could not be moved aside (" + why + ")");
    }
    engine::Log::Error(kChannel, "the preference store " + name + " is damaged (" + error.reason +
                                     "); moved it to " + aside->string() +
                                     " and started an empty store");
    UniqueFd freshLock;
    if (auto freshWhy = TakeFile(path, freshLock); !freshWhy.empty()) {
        return inMemory("cannot create a fresh preference store at " + name + ": " + freshWhy);
    }
    lock.Reset();
    OpenError fresh;
    if (auto store = TryOpen(path, vfs, clock, fresh)) {
        store->lockFd_ = freshLock.Release();
        return store;
    }
    return inMemory("cannot create a fresh preference store at " + name + ": " + fresh.reason);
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
        ConfigureGuards(db.get());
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
    const std::filesystem::path& path, const char* vfs, WalCheckpointer::Clock* clock,
    OpenError& error) {
    auto fail = [&](sqlite3* db, int rc, std::string_view doing) {
        if ((rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED) {
            error = {Failure::Trouble, "another program is using it"};
        } else {
            error = {IsDamage(rc) ? Failure::Damaged : Failure::Trouble,
                     std::string(doing) + ": " + ErrorText(db, rc)};
        }
        return nullptr;
    };

    sqlite3* raw = nullptr;
    int rc =
        sqlite3_open_v2(path.c_str(), &raw,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_EXRESCODE, vfs);
    Database db(raw);
    if (rc != SQLITE_OK) {
        return fail(db.get(), rc, "opening");
    }
    // Until the file has passed its checks nothing may write to it, not even
    // the checkpoint SQLite makes when the last connection closes.
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    ConfigureGuards(db.get());
    // A program holding the file briefly (a backup) is waited for; a lock
    // held longer is trouble, not damage (see fail above).
    sqlite3_busy_timeout(db.get(), 250);

    {
        sqlite3_stmt* rawCheck = nullptr;
        rc = sqlite3_prepare_v2(db.get(), "PRAGMA integrity_check", -1, &rawCheck, nullptr);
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
            error = {Failure::Damaged, "failed its integrity check: " + verdict};
            return nullptr;
        }
    }
    // The file holds nothing at all (a new store) or exactly the preference
    // table: any other table, index, view or trigger means it is not ours,
    // or was tampered with.
    bool hasPrefs = false;
    {
        sqlite3_stmt* rawSchema = nullptr;
        rc = sqlite3_prepare_v2(db.get(), "SELECT type, name, sql FROM sqlite_schema", -1,
                                &rawSchema, nullptr);
        Statement schema(rawSchema);
        if (rc != SQLITE_OK) {
            return fail(db.get(), rc, "reading its tables");
        }
        while ((rc = sqlite3_step(schema.get())) == SQLITE_ROW) {
            auto column = [&](int i) {
                auto* text = reinterpret_cast<const char*>(sqlite3_column_text(schema.get(), i));
                return std::string(text != nullptr ? text : "");
            };
            if (column(0) == "table" && column(1) == "prefs" && column(2) == kTableSql) {
                hasPrefs = true;
                continue;
            }
            error = {Failure::Damaged, column(1) == "prefs"
                                           ? "its preference table has another shape"
                                           : "it holds the " + column(0) + " \"" + column(1) +
                                                 "\" besides the preference table"};
            return nullptr;
        }
        if (rc != SQLITE_DONE) {
            return fail(db.get(), rc, "reading its tables");
        }
    }

    std::unique_ptr<SqlitePreferenceStore> store(
        new SqlitePreferenceStore(Database(db.release()), path.string()));
    sqlite3* handle = store->db_.get();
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
            error = {Failure::Trouble, "it cannot use write-ahead logging (\"" + journal + "\")"};
            return nullptr;
        }
    }
    // A commit appends to the log without waiting for the disk; the log is
    // synced when it is checkpointed, which only the checkpointer and the
    // last checkpoint at quit do, never a commit in the middle of a frame.
    // The hook (in place of SQLite's own, which would checkpoint) keeps the
    // log's length.
    sqlite3_wal_hook(handle, &SqlitePreferenceStore::Committed, store.get());
    std::string setup = "PRAGMA synchronous = NORMAL";
    if (!hasPrefs) {
        setup += std::string("; ") + kCreateTable +
                 "; PRAGMA user_version = " + std::to_string(kSchemaVersion);
    }
    if (rc = sqlite3_exec(handle, setup.c_str(), nullptr, nullptr, nullptr); rc != SQLITE_OK) {
        return fail(handle, rc, "setting it up");
    }
    if (auto prepareError = store->Prepare()) {
        error = *prepareError;
        return nullptr;
    }
    if (auto loadError = store->LoadValues()) {
        error = *loadError;
        return nullptr;
    }
    sqlite3_db_config(handle, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    store->fileStore_ = true;
    store->checkpointer_ =
        WalCheckpointer::Start(path, vfs, ConfigureGuards, kCheckpointInterval, clock);
    if (store->checkpointer_) {
        // Opening is a safe point: the log starts over here, not in a frame.
        store->checkpointer_->Restart();
        store->logFrames_ = 0;
    }
    return store;
}

std::optional<SqlitePreferenceStore::OpenError> SqlitePreferenceStore::Prepare() {
    struct Query {
        Statement* statement;
        const char* sql;
    };
    const std::array<Query, 7> queries = {{
        {&set_,
         "INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3) "
         "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value"},
        {&delete_, "DELETE FROM prefs WHERE key = ?1"},
        {&deleteAll_, "DELETE FROM prefs"},
        {&all_, "SELECT key, type, value FROM prefs ORDER BY key"},
        {&begin_, "BEGIN IMMEDIATE"},
        {&commit_, "COMMIT"},
        {&rollback_, "ROLLBACK"},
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
            return OpenError{IsDamage(rc) ? Failure::Damaged : Failure::Trouble,
                             ErrorText(db_.get(), rc)};
        }
    }
    return std::nullopt;
}

std::optional<SqlitePreferenceStore::OpenError> SqlitePreferenceStore::LoadValues() {
    StatementUse use(all_.get());
    int rc;
    while ((rc = sqlite3_step(all_.get())) == SQLITE_ROW) {
        auto* data = reinterpret_cast<const char*>(sqlite3_column_text(all_.get(), 0));
        std::string key(data != nullptr ? data : "",
                        static_cast<std::size_t>(sqlite3_column_bytes(all_.get(), 0)));
        if (auto value = ReadValue(all_.get(), 1, key)) {
            values_.Set(key, *value);
        }
    }
    if (rc != SQLITE_DONE) {
        return OpenError{IsDamage(rc) ? Failure::Damaged : Failure::Trouble,
                         "reading its values: " + ErrorText(db_.get(), rc)};
    }
    return std::nullopt;
}

int SqlitePreferenceStore::Write(sqlite3_stmt* statement) {
    StatementUse use(statement);
    return sqlite3_step(statement);
}

void SqlitePreferenceStore::WriteFailed(int rc, std::string_view what, std::string_view key) {
    keeping_ = false;
    const std::string error = ErrorText(db_.get(), rc);
    // Whatever of an open transaction reached the file is undone, so the
    // file holds exactly what its last good commit left.
    if (sqlite3_get_autocommit(db_.get()) == 0) {
        StatementUse use(rollback_.get());
        sqlite3_step(rollback_.get());
    }
    engine::Log::Error(kChannel, "could not " + Action(what, key) + " in " + name_ + ": " + error +
                                     "; from now on saved values are kept in memory for this "
                                     "run only (the file keeps what it held before)");
}

int SqlitePreferenceStore::Committed(void* store, sqlite3*, const char*, int frames) {
    static_cast<SqlitePreferenceStore*>(store)->logFrames_ = frames;
    return SQLITE_OK;
}

void SqlitePreferenceStore::Written() {
    if (checkpointer_ && !InTransaction()) {
        checkpointer_->NoteWrite();
    }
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
    return values_.Get(key);
}

bool SqlitePreferenceStore::HasKey(std::string_view key) const {
    return values_.HasKey(key);
}

std::vector<std::pair<std::string, engine::PrefValue>> SqlitePreferenceStore::All() const {
    return values_.All();
}

void SqlitePreferenceStore::Set(std::string_view key, const engine::PrefValue& value) {
    values_.Set(key, value);
    if (!keeping_) {
        return;
    }
    StatementUse use(set_.get());
    int rc = BindText(set_.get(), 1, key);
    if (rc == SQLITE_OK) {
        rc = BindValue(set_.get(), 2, 3, value);
    }
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(set_.get());
    }
    if (rc != SQLITE_DONE) {
        WriteFailed(rc, "save", key);
        return;
    }
    Written();
}

void SqlitePreferenceStore::DeleteKey(std::string_view key) {
    values_.DeleteKey(key);
    if (!keeping_) {
        return;
    }
    StatementUse use(delete_.get());
    int rc = BindText(delete_.get(), 1, key);
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(delete_.get());
    }
    if (rc != SQLITE_DONE) {
        WriteFailed(rc, "delete", key);
        return;
    }
    Written();
}

void SqlitePreferenceStore::DeleteAll() {
    values_.DeleteAll();
    if (!keeping_) {
        return;
    }
    if (int rc = Write(deleteAll_.get()); rc != SQLITE_DONE) {
        WriteFailed(rc, "delete every key", {});
        return;
    }
    Written();
}

void SqlitePreferenceStore::BeginOutermost() {
    values_.Begin();
    if (!keeping_) {
        return;
    }
    if (int rc = Write(begin_.get()); rc != SQLITE_DONE) {
        WriteFailed(rc, "start a transaction", {});
    }
}

bool SqlitePreferenceStore::CommitOutermost() {
    // The copy in memory takes the changes even when the file cannot: from
    // then on the game plays on in memory, and says so.
    values_.Commit();
    if (!keeping_) {
        return true;
    }
    if (int rc = Write(commit_.get()); rc != SQLITE_DONE) {
        WriteFailed(rc, "commit a transaction", {});
        return true;
    }
    Written();
    return true;
}

void SqlitePreferenceStore::RollbackOutermost() {
    values_.Rollback();
    if (!keeping_) {
        return;
    }
    if (int rc = Write(rollback_.get()); rc != SQLITE_DONE) {
        WriteFailed(rc, "roll back a transaction", {});
    }
}

void SqlitePreferenceStore::SafePoint() {
    if (!keeping_ || !fileStore_) {
        return;
    }
    if (checkpointer_) {
        // A log grown long since it last started over is folded into the
        // main file and started over here: the scene change takes those
        // syncs so no frame has to. A shorter one is checkpointed off the
        // game's thread, and the scene change waits for nothing. With a
        // transaction open the log cannot start over.
        if (sqlite3_get_autocommit(db_.get()) != 0 &&
            checkpointer_->LogBytes(logFrames_) > kRestartAtSceneChange) {
            checkpointer_->Restart();
            logFrames_ = 0;
        } else {
            checkpointer_->Request();
        }
        return;
    }
    // No checkpointing thread: a scene change may take the wait.
    sqlite3_wal_checkpoint_v2(db_.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
}

bool SqlitePreferenceStore::Flush(std::chrono::milliseconds timeout) {
    if (!keeping_ || !fileStore_) {
        return false;
    }
    if (checkpointer_) {
        return checkpointer_->Flush(timeout);
    }
    return sqlite3_wal_checkpoint_v2(db_.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr,
                                     nullptr) == SQLITE_OK;
}

}  // namespace platform
