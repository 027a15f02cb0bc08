/*
 * Checks the SQLite preference store in three situations: healthy, damaged and in trouble. Healthy
 * stores must keep typed values and transactions, in memory and in a file. A damaged file is moved
 * aside with its log and replaced by an empty store, while a file that merely cannot be used now
 * stays where it is and the values live in memory. The tests tell these outcomes apart by the type
 * Open returns (AsSqlite), by KeepsValues, by the log and by comparing files byte for byte. Stores
 * must be closed before their files are reopened, since an open one keeps others out.
 */
#include "platform/SqlitePreferenceStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "platform/TempDir.h"
#include "tests/platform/FaultyVfs.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using engine::Bytes;
using engine::LogCapture;
using engine::LogLevel;
using engine::PrefValue;
using test::ReadFile;
using test::TempDir;
using test::WriteFile;
using Entries = std::vector<std::pair<std::string, PrefValue>>;

// Holds the edges of each type: both ends of int, both bools, and empty and non-empty text and
// bytes. The text with a NUL inside needs its explicit length, or the string would end at "a". The
// list is not in key order, so a test that compares it with All has to sort it first.
const Entries& SampleValues() {
    static const Entries values = {
        {"IntZero", 0},
        {"IntMin", INT_MIN},
        {"IntMax", INT_MAX},
        {"BoolFalse", false},
        {"BoolTrue", true},
        {"TextEmpty", std::string()},
        {"Text", std::string("Dunewarden 피라미드 🏜")},
        {"TextWithNul", std::string("a\0b", 3)},
        {"BytesEmpty", Bytes{}},
        {"Bytes", Bytes{0x00, 0xFF, 0x01, 0x00}},
    };
    return values;
}

// Keys a careless store would paste into its SQL.
const std::vector<std::string>& AwkwardKeys() {
    // The last key also passes its length, 10, to keep the NUL and the six letters behind it. The
    // empty key is a valid key like the others.
    static const std::vector<std::string> keys = {
        "it's",
        "say \"hi\"",
        "a;b",
        "x'; DROP TABLE prefs; --",
        "' OR '1'='1",
        "Robert'); DELETE FROM prefs; --",
        "?1",
        ":key",
        "%_*",
        "\\",
        "",
        "스테이지_1_2",
        "🏜 dune",
        std::string("nul\0inside", 10),
    };
    return keys;
}

// Keeps the order of the entries, so comparing its result also checks how the store sorts.
std::vector<std::string> KeysOf(const Entries& entries) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : entries) {
        keys.push_back(key);
    }
    return keys;
}

// Level, channel and fragment must all match on the same line; an error elsewhere that happens to
// hold the path does not count.
bool LoggedPrefsError(const LogCapture& log, std::string_view fragment) {
    return std::any_of(log.lines().begin(), log.lines().end(), [&](const LogCapture::Line& l) {
        return l.level == LogLevel::Error && l.channel == "prefs" &&
               l.message.find(fragment) != std::string::npos;
    });
}

// Runs SQL on a file directly, the way another program (or a damaged
// update) could have left it.
void ExecDirect(const fs::path& path, const char* sql) {
    sqlite3* raw = nullptr;
    // A failed ASSERT leaves this helper but not the test that called it; the test is marked as
    // failed and goes on.
    ASSERT_EQ(sqlite3_open(path.c_str(), &raw), SQLITE_OK);
    // Closes the connection on every way out, also when the ASSERT below returns early. Left open,
    // it could get in the way of the store opened next.
    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> db(raw, &sqlite3_close);
    ASSERT_EQ(sqlite3_exec(db.get(), sql, nullptr, nullptr, nullptr), SQLITE_OK)
        << sqlite3_errmsg(db.get());
}

// The same, leaving the file in WAL mode with the changes still in its log
// (no checkpoint when the connection closes).
void ExecDirectKeepingLog(const fs::path& path, const char* sql) {
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &raw), SQLITE_OK);
    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> db(raw, &sqlite3_close);
    // Closing the last connection would normally copy the log into the main file and delete it.
    // With this switch on, both files stay as a crash would leave them.
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // Must come before the SQL: changes made in the default journal mode would go straight into
    // the main file and leave no log to test with.
    ASSERT_EQ(sqlite3_exec(db.get(), "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db.get(), sql, nullptr, nullptr, nullptr), SQLITE_OK)
        << sqlite3_errmsg(db.get());
}

// One column of the first row of a query on a file, read directly.
std::string QueryDirect(const fs::path& path, const char* sql) {
    sqlite3* raw = nullptr;
    // Trouble comes back as a text in angle brackets instead of a test failure, so the caller's
    // EXPECT_EQ prints the reason. SQLite usually hands out a handle even when opening fails, so
    // that handle is closed as well.
    if (sqlite3_open(path.c_str(), &raw) != SQLITE_OK) {
        sqlite3_close(raw);
        return "<cannot open>";
    }
    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> db(raw, &sqlite3_close);
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db.get(), sql, -1, &statement, nullptr) != SQLITE_OK) {
        return std::string("<error: ") + sqlite3_errmsg(db.get()) + ">";
    }
    std::string result = "<no row>";
    if (sqlite3_step(statement) == SQLITE_ROW) {
        // The text belongs to the statement and is null for an SQL NULL, so it is checked and then
        // copied before the statement is finalized.
        auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        result = text != nullptr ? text : "<null>";
    }
    // Has to come before the connection goes at the return: sqlite3_close refuses to close while a
    // statement is still alive.
    sqlite3_finalize(statement);
    return result;
}

// Null means that Open gave another kind of store, which is how the tests notice the fallback to
// memory.
SqlitePreferenceStore* AsSqlite(const std::unique_ptr<engine::PreferenceStore>& store) {
    return dynamic_cast<SqlitePreferenceStore*>(store.get());
}

// --- behaviour shared by the in-memory and the file database ---------------

enum class Where { Memory, File };

// GoogleTest finds this by its name and argument type and uses it to print the parameter in
// failure messages.
void PrintTo(Where where, std::ostream* os) {
    *os << (where == Where::Memory ? "Memory" : "File");
}

// Holds both kinds of database to the same rules: each TEST_P below runs once in memory and once
// on a file in a fresh directory.
class SqliteStoreContract : public ::testing::TestWithParam<Where> {
protected:
    void SetUp() override {
        if (GetParam() == Where::Memory) {
            store_ = SqlitePreferenceStore::OpenInMemory();
        } else {
            store_ = SqlitePreferenceStore::Open(dir_ / "prefs.sqlite");
        }
        ASSERT_NE(AsSqlite(store_), nullptr);
    }

    TempDir dir_;
    // Declared after dir_, so it is destroyed first and the database is closed before its
    // directory is removed.
    std::unique_ptr<engine::PreferenceStore> store_;
};

TEST_P(SqliteStoreContract, RoundTripsEveryType) {
    for (const auto& [key, value] : SampleValues()) {
        store_->Set(key, value);
    }
    // A second pass, after everything is stored, so that one key overwriting another would show.
    for (const auto& [key, value] : SampleValues()) {
        SCOPED_TRACE(key);
        EXPECT_TRUE(store_->HasKey(key));
        EXPECT_EQ(store_->Get(key), value);
    }
    EXPECT_EQ(store_->Get("Missing"), std::nullopt);
    EXPECT_FALSE(store_->HasKey("Missing"));
}

// A transaction scope over SQLite's own transaction: committed writes stay,
// a scope left without Commit undoes its writes, and a scope opened inside
// another joins it.
TEST_P(SqliteStoreContract, TransactionScopesCommitRollBackAndNest) {
    store_->Set("Kept", 1);
    {
        engine::PlayerPrefs::Transaction transaction(*store_);
        store_->Set("Kept", 2);
        store_->Set("Added", std::string("yes"));
        {
            engine::PlayerPrefs::Transaction inner(*store_);
            store_->DeleteKey("Kept");
            inner.Commit();
        }
        // An uncommitted outer scope is still open here. The key is gone because reads on this
        // store see the open transaction, not because the delete is final.
        EXPECT_FALSE(store_->HasKey("Kept")) << "the inner commit ends nothing";
        store_->Set("Kept", 3);
        transaction.Commit();
    }
    EXPECT_EQ(store_->Get("Kept"), engine::PrefValue(3));
    EXPECT_EQ(store_->Get("Added"), engine::PrefValue(std::string("yes")));
    {
        engine::PlayerPrefs::Transaction transaction(*store_);
        store_->Set("Kept", 4);
        store_->DeleteKey("Added");
        // No Commit follows: leaving the scope must bring back Kept = 3 and Added and drop New,
        // undoing a change, a delete and an insert at once.
        store_->Set("New", true);
    }
    EXPECT_EQ(store_->Get("Kept"), engine::PrefValue(3));
    EXPECT_TRUE(store_->HasKey("Added"));
    EXPECT_FALSE(store_->HasKey("New"));
    store_->Set("After", 5);
    EXPECT_EQ(store_->Get("After"), engine::PrefValue(5)) << "writes stand alone again";
}

TEST_P(SqliteStoreContract, KeysAreDataNeverSql) {
    for (const auto& key : AwkwardKeys()) {
        // The value is made from the key, so two keys mistaken for one another would give a wrong
        // value and not just a wrong count.
        store_->Set(key, PrefValue(key + " value"));
    }
    for (const auto& key : AwkwardKeys()) {
        SCOPED_TRACE(key);
        EXPECT_EQ(store_->Get(key), PrefValue(key + " value"));
    }
    auto expected = AwkwardKeys();
    // std::string compares as unsigned bytes, which puts the Korean and emoji keys behind the
    // ASCII ones; the store has to list them the same way.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(KeysOf(store_->All()), expected);

    // Pasted into a WHERE clause this key would match every row. The count below shows that
    // exactly one row went.
    store_->DeleteKey("' OR '1'='1");
    EXPECT_FALSE(store_->HasKey("' OR '1'='1"));
    EXPECT_EQ(store_->All().size(), AwkwardKeys().size() - 1);
}

TEST_P(SqliteStoreContract, KeysAreCaseSensitive) {
    store_->Set("Stage", 1);
    store_->Set("stage", 2);
    store_->Set("STAGE", 3);
    EXPECT_EQ(store_->Get("Stage"), PrefValue(1));
    EXPECT_EQ(store_->Get("stage"), PrefValue(2));
    EXPECT_EQ(store_->Get("STAGE"), PrefValue(3));
    EXPECT_FALSE(store_->HasKey("sTage"));

    store_->DeleteKey("stage");
    // Byte order again: in the second letter 'T' (0x54) comes before 't' (0x74).
    EXPECT_EQ(KeysOf(store_->All()), (std::vector<std::string>{"STAGE", "Stage"}));
}

TEST_P(SqliteStoreContract, SetReplacesValueAndType) {
    store_->Set("InfinityFirstUnlock", 7);
    store_->Set("InfinityFirstUnlock", false);
    EXPECT_EQ(store_->Get("InfinityFirstUnlock"), PrefValue(false));
    store_->Set("InfinityFirstUnlock", Bytes{9});
    EXPECT_EQ(store_->Get("InfinityFirstUnlock"), PrefValue(Bytes{9}));
    // Three Sets of one key leave one row, so a change of type replaces the old row instead of
    // adding another.
    EXPECT_EQ(store_->All().size(), 1u);
}

TEST_P(SqliteStoreContract, DeletesOneKeyOrAll) {
    for (const auto& [key, value] : SampleValues()) {
        store_->Set(key, value);
    }
    store_->DeleteKey("Text");
    // Deleting an unknown key changes nothing: the count below drops by one, for Text.
    store_->DeleteKey("NeverStored");
    EXPECT_FALSE(store_->HasKey("Text"));
    EXPECT_EQ(store_->All().size(), SampleValues().size() - 1);

    store_->DeleteAll();
    EXPECT_TRUE(store_->All().empty());
    EXPECT_FALSE(store_->HasKey("IntMax"));
    store_->Set("Stage", 1);
    EXPECT_EQ(store_->Get("Stage"), PrefValue(1));
}

// State dumps compare the two stores, so both list keys in the same order.
TEST_P(SqliteStoreContract, ListsInTheMemoryStoreOrder) {
    engine::MemoryPreferenceStore memory;
    for (const auto& [key, value] : SampleValues()) {
        store_->Set(key, value);
        memory.Set(key, value);
    }
    for (const auto& key : AwkwardKeys()) {
        store_->Set(key, 1);
        memory.Set(key, 1);
    }
    EXPECT_EQ(store_->All(), memory.All());
}

TEST_P(SqliteStoreContract, TransactionAppliesOnCommitOnly) {
    store_->Set("Stage", 1);
    store_->Set("TotalGold", 50);
    {
        engine::PlayerPrefs::Transaction buy(*store_);
        store_->Set("TotalGold", 20);
        store_->Set("Relic_Level1", 1);
        store_->DeleteKey("Stage");
        // Reads inside see the transaction's changes.
        EXPECT_EQ(store_->Get("TotalGold"), PrefValue(20));
        EXPECT_FALSE(store_->HasKey("Stage"));
        EXPECT_TRUE(buy.Commit());
        // The scope is finished after its first Commit, so a second one reports false and leaves
        // the saved values alone.
        EXPECT_FALSE(buy.Commit());
    }
    EXPECT_EQ(store_->All(), (Entries{{"Relic_Level1", 1}, {"TotalGold", 20}}));
}

// What each scope shape leaves behind, from {"Stage": 1, "TotalGold": 50}.
struct Scopes {
    const char* name;
    // Opens and leaves its own scopes, so no transaction may be open once it returns.
    std::function<void(engine::PreferenceStore&)> run;
    Entries after;
};

// Runs each scope shape on the same store from the same two values, then checks the rows, that no
// transaction is left open and that single writes work again.
TEST_P(SqliteStoreContract, TransactionScopesRollBackAndNest) {
    using Transaction = engine::PlayerPrefs::Transaction;
    const Entries before = {{"Stage", 1}, {"TotalGold", 50}};
    const Scopes cases[] = {
        {"LeftWithoutCommit",
         [](engine::PreferenceStore& s) {
             Transaction t(s);
             s.Set("TotalGold", 0);
             s.Set("New", true);
             s.DeleteKey("Stage");
         },
         before},
        {"DeleteAllUndone",
         [](engine::PreferenceStore& s) {
             Transaction t(s);
             s.DeleteAll();
             s.Set("Stage", 9);
         },
         before},
        {"SameKeyTwiceUndone",
         [](engine::PreferenceStore& s) {
             // Four changes to one key: the rollback must go back to the 1 from before the scope,
             // not to the 2 or 3 in between or to an absent key.
             Transaction t(s);
             s.Set("Stage", 2);
             s.Set("Stage", 3);
             s.DeleteKey("Stage");
             s.Set("Stage", std::string("four"));
         },
         before},
        {"NestedCommitsJoinTheOuter",
         [](engine::PreferenceStore& s) {
             Transaction outer(s);
             s.Set("Stage", 2);
             {
                 Transaction inner(s);
                 s.Set("TotalGold", 10);
                 EXPECT_TRUE(inner.Commit());
             }
             EXPECT_TRUE(outer.Commit());
         },
         {{"Stage", 2}, {"TotalGold", 10}}},
        {"OuterRollbackUndoesACommittedInner",
         [](engine::PreferenceStore& s) {
             Transaction outer(s);
             {
                 Transaction inner(s);
                 s.Set("TotalGold", 10);
                 EXPECT_TRUE(inner.Commit());
             }
         },
         before},
        {"InnerRollbackUndoesTheWhole",
         [](engine::PreferenceStore& s) {
             // An inner scope left without Commit spoils the outer one for good: even After,
             // written once the inner scope is gone, is dropped, and the outer Commit has to say
             // so by returning false.
             Transaction outer(s);
             s.Set("Stage", 2);
             {
                 Transaction inner(s);
                 s.Set("TotalGold", 10);
             }
             s.Set("After", 1);
             EXPECT_FALSE(outer.Commit());
         },
         before},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one store, so each starts by clearing what the one before left.
        store_->DeleteAll();
        for (const auto& [key, value] : before) {
            store_->Set(key, value);
        }
        c.run(*store_);
        EXPECT_FALSE(store_->InTransaction());
        EXPECT_EQ(store_->All(), c.after);
        store_->Set("Later", 1);  // works as before after the transaction
        EXPECT_EQ(store_->Get("Later"), PrefValue(1));
        // Removed again only to keep the check of single writes out of the next case.
        store_->DeleteKey("Later");
    }
}

INSTANTIATE_TEST_SUITE_P(Databases, SqliteStoreContract,
                         ::testing::Values(Where::Memory, Where::File), [](const auto& caseInfo) {
                             return caseInfo.param == Where::Memory ? "Memory" : "File";
                         });

// --- the file ----------------------------------------------------------------

class SqliteStoreFile : public ::testing::Test {
protected:
    // Uses EXPECT rather than ASSERT because an ASSERT cannot leave a function that returns a
    // value. Tests in which Open should fall back to memory call Open themselves.
    std::unique_ptr<engine::PreferenceStore> OpenStore() {
        auto store = SqlitePreferenceStore::Open(path_);
        EXPECT_NE(AsSqlite(store), nullptr);
        return store;
    }

    TempDir dir_;
    fs::path path_ = dir_ / "prefs.sqlite";
};

TEST_F(SqliteStoreFile, OnlyCommittedTransactionsReachTheFile) {
    {
        auto store = OpenStore();
        engine::PlayerPrefs::Transaction committed(*store);
        store->Set("Committed", 1);
        committed.Commit();
        // Closed with a transaction still open, as when the program dies
        // in the middle of one.
        store->Begin();
        store->Set("Unfinished", 1);
    }
    auto store = OpenStore();
    EXPECT_EQ(store->Get("Committed"), engine::PrefValue(1));
    EXPECT_FALSE(store->HasKey("Unfinished"));
}

TEST_F(SqliteStoreFile, KeepsEveryValueAfterReopening) {
    // Watches the whole test, so an ordinary start, reopening and closing must not log any warning
    // or error.
    LogCapture log;
    {
        auto store = OpenStore();
        for (const auto& [key, value] : SampleValues()) {
            store->Set(key, value);
        }
        store->Set("Deleted", 1);
        store->DeleteKey("Deleted");
    }
    {
        auto store = OpenStore();
        Entries expected = SampleValues();
        // The samples are in no particular order while All lists by key, and the vectors compare
        // position by position.
        std::sort(expected.begin(), expected.end(),
                  [](const auto& a, const auto& b) { return a.first < b.first; });
        EXPECT_EQ(store->All(), expected);
        store->DeleteAll();
    }
    // Opens a third time to see that DeleteAll reached the file too, not just the store that ran
    // it.
    EXPECT_TRUE(OpenStore()->All().empty());
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
    EXPECT_FALSE(fs::exists(dir_ / "prefs.sqlite.corrupt-1"));
}

// The files as they are right after a call, copied the way a crash would
// leave them, already hold the change: nothing waits in an open transaction.
TEST_F(SqliteStoreFile, EveryChangeIsInTheFilesWhenItReturns) {
    // Copies the main file and its log while the store is still open, then opens the copy, which
    // makes SQLite bring in the changes from the log. The copy has its own folder, so the lock
    // held by the running store does not get in the way.
    auto crashImage = [&] {
        TempDir copy;
        for (const char* suffix : {"", "-wal"}) {
            const fs::path from = path_.string() + suffix;
            if (fs::exists(from)) {
                fs::copy_file(from, copy / ("prefs.sqlite" + std::string(suffix)));
            }
        }
        return SqlitePreferenceStore::Open(copy / "prefs.sqlite")->All();
    };
    auto store = OpenStore();
    store->Set("TotalGold", 120);
    EXPECT_EQ(crashImage(), (Entries{{"TotalGold", 120}}));
    store->DeleteKey("TotalGold");
    store->Set("Stage", 2);
    EXPECT_EQ(crashImage(), (Entries{{"Stage", 2}}));
    store->DeleteAll();
    EXPECT_TRUE(crashImage().empty());

    // A transaction reaches the files at its commit, whole.
    {
        engine::PlayerPrefs::Transaction t(*store);
        store->Set("TotalGold", 5);
        store->Set("Stage", 3);
        // The writes above are visible in the store but must not be in the files yet, so the image
        // still shows the empty table left by DeleteAll.
        EXPECT_TRUE(crashImage().empty());
        t.Commit();
    }
    EXPECT_EQ(crashImage(), (Entries{{"Stage", 3}, {"TotalGold", 5}}));
}

// A second copy of the game must not take the first one's file for damage.
TEST_F(SqliteStoreFile, SecondCopyOfTheGameKeepsItsValuesInMemory) {
    auto first = OpenStore();
    first->Set("Stage", 3);
    LogCapture log;
    // Calls Open directly, since OpenStore would fail the test for getting anything but an SQLite
    // store.
    auto second = SqlitePreferenceStore::Open(path_);
    EXPECT_NE(dynamic_cast<engine::MemoryPreferenceStore*>(second.get()), nullptr);
    EXPECT_FALSE(second->KeepsValues());
    EXPECT_TRUE(first->KeepsValues());
    EXPECT_TRUE(LoggedPrefsError(log, path_.string()));
    EXPECT_FALSE(fs::exists(dir_ / "prefs.sqlite.corrupt-1"));
    // The first copy must not notice the second: its file has not been moved from under it and it
    // goes on writing.
    first->Set("Stage", 4);
    EXPECT_EQ(first->Get("Stage"), PrefValue(4));
}

// Commits go to the write-ahead log; quitting checkpoints the log into the
// main file, which then holds everything on its own.
TEST_F(SqliteStoreFile, UsesWriteAheadLoggingAndEmptiesTheLogAtQuit) {
    // Run 0 creates the file and run 1 opens an existing one that is already in WAL mode; both
    // must end without a log.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        {
            auto store = OpenStore();
            store->Set("Stage", run);
            EXPECT_TRUE(fs::exists(dir_ / "prefs.sqlite-wal"));
            // Header bytes 18 and 19 (file format write and read versions) are 2 for WAL.
            const std::string header = ReadFile(path_).substr(0, 100);
            // SQLite's database header is 100 bytes long. A shorter file stops the test here,
            // before the indexing below could run past the end.
            ASSERT_EQ(header.size(), 100u);
            EXPECT_EQ(header[18], 2);
            EXPECT_EQ(header[19], 2);
        }
        EXPECT_FALSE(fs::exists(dir_ / "prefs.sqlite-wal"));
        // Copies the main file alone to a fresh folder, so the value read back cannot have come
        // from a log.
        TempDir copy;
        fs::copy_file(path_, copy / "prefs.sqlite");
        EXPECT_EQ(SqlitePreferenceStore::Open(copy / "prefs.sqlite")->Get("Stage"), PrefValue(run));
    }
}

// Flush waits for the checkpointing thread: afterwards the main file alone
// (no log, as after a power cut that lost the log's unsynced pages) holds
// every change, and the store goes on saving.
TEST_F(SqliteStoreFile, FlushPutsEveryChangeInTheMainFile) {
    auto store = OpenStore();
    auto* sqlite = AsSqlite(store);
    ASSERT_NE(sqlite, nullptr);
    // Takes the main file without its log, so a change that has not been checkpointed yet would be
    // missing from the result.
    auto mainFileAlone = [&] {
        TempDir copy;
        fs::copy_file(path_, copy / "prefs.sqlite");
        return SqlitePreferenceStore::Open(copy / "prefs.sqlite")->All();
    };
    // Several rounds, because saving must go on after a checkpoint. In round 3 the file holds four
    // keys: Stage = 3 and 1_2_1, 1_2_2 and 1_2_3 with 1, 2 and 3.
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        store->Set("Stage", round);
        store->Set("1_2_" + std::to_string(round), round);
        store->SafePoint();
        // True means the checkpoint was done within the ten seconds. The main file may be copied
        // after this and not before.
        ASSERT_TRUE(sqlite->Flush(std::chrono::seconds(10)));
        EXPECT_EQ(mainFileAlone(), store->All());
    }
}

TEST_F(SqliteStoreFile, FreshAndReopenedStoresKeepValues) {
    EXPECT_TRUE(OpenStore()->KeepsValues());
    // The store of the line above is a temporary, closed at its semicolon, so this reopens the
    // file and does not count as a second copy of the game.
    EXPECT_TRUE(OpenStore()->KeepsValues());
    EXPECT_TRUE(SqlitePreferenceStore::OpenInMemory()->KeepsValues());
}

TEST_F(SqliteStoreFile, MalformedRowReadsAsAbsent) {
    {
        auto store = OpenStore();
        store->Set("Stage", 1);
        store->Set("Tutorial", true);
    }
    // Changes the value and leaves the type column alone, so the row claims an int but holds text.
    // One bad row is skipped with a warning; the file is not treated as damaged and Tutorial stays
    // readable.
    ExecDirect(path_, "UPDATE prefs SET value = 'three' WHERE key = 'Stage'");
    LogCapture log;
    auto store = OpenStore();
    EXPECT_EQ(store->Get("Stage"), std::nullopt);
    EXPECT_EQ(KeysOf(store->All()), std::vector<std::string>{"Tutorial"});
    EXPECT_GE(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains("Stage"));
}

TEST_F(SqliteStoreFile, EmptyFileBecomesAFreshStore) {
    // SQLite takes a file of zero bytes for a new, empty database, so this is neither damage nor
    // trouble and nothing is moved aside.
    WriteFile(path_, "");
    LogCapture log;
    auto store = OpenStore();
    store->Set("Stage", 1);
    EXPECT_EQ(store->Get("Stage"), PrefValue(1));
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_FALSE(fs::exists(dir_ / "prefs.sqlite.corrupt-1"));
}

TEST_F(SqliteStoreFile, FallsBackToMemoryWhenNoFileCanBeMade) {
    // The folder "missing" does not exist and Open does not make it, so no database can be created
    // there. Values still work until the store is closed.
    const fs::path unreachable = dir_ / "missing" / "prefs.sqlite";
    LogCapture log;
    auto store = SqlitePreferenceStore::Open(unreachable);
    ASSERT_NE(dynamic_cast<engine::MemoryPreferenceStore*>(store.get()), nullptr);
    EXPECT_FALSE(store->KeepsValues());
    EXPECT_TRUE(LoggedPrefsError(log, unreachable.string()));
    store->Set("Stage", 1);
    EXPECT_EQ(store->Get("Stage"), PrefValue(1));
}

TEST(SqlitePreferenceStore, MemoryPathOpensAnInMemoryDatabase) {
    // SQLite's own name for a database in memory. The last check sees that it was not taken for a
    // file name in the working directory.
    auto store = SqlitePreferenceStore::Open(":memory:");
    ASSERT_NE(AsSqlite(store), nullptr);
    store->Set("Stage", 1);
    EXPECT_EQ(store->Get("Stage"), PrefValue(1));
    EXPECT_FALSE(fs::exists(":memory:"));
}

// --- damaged files ---------------------------------------------------------

// Every file under `path` (or `path` itself) with its content.
std::map<std::string, std::string> Snapshot(const fs::path& path) {
    std::map<std::string, std::string> files;
    if (!fs::is_directory(path)) {
        // A single file is kept under an empty name, so the snapshot taken before a move equals
        // the one taken after it under the new name.
        files[""] = ReadFile(path);
        return files;
    }
    for (const auto& entry : fs::recursive_directory_iterator(path)) {
        // Names are relative to the folder. Directories are listed too, so one that was added or
        // removed shows even when it holds no file.
        files[fs::relative(entry.path(), path).string()] =
            entry.is_regular_file() ? ReadFile(entry.path()) : "<dir>";
    }
    return files;
}

// A linear congruential generator with wrapping unsigned arithmetic: the same size and seed give
// the same bytes in each run, so a failure can be repeated. Different seeds tell two damaged files
// apart.
std::string Garbage(std::size_t size, unsigned seed) {
    std::string bytes(size, '\0');
    for (auto& b : bytes) {
        seed = seed * 1103515245u + 12345u;
        // Takes bits 16 to 23, as the low bits of such a generator repeat after a short while.
        b = static_cast<char>(seed >> 16);
    }
    return bytes;
}

struct Damage {
    const char* name;
    // Gets the path of a file that does not exist yet and leaves a damaged one there, with every
    // connection to it closed.
    std::function<void(const fs::path&)> make;
};

void PrintTo(const Damage& damage, std::ostream* os) {
    *os << damage.name;
}

const Damage kDamages[] = {
    {"GarbageBytes", [](const fs::path& p) { WriteFile(p, Garbage(8192, 1)); }},
    {"SqliteHeaderThenGarbage",
     [](const fs::path& p) {
         // The length 16 includes the NUL that ends SQLite's signature. The file passes for a
         // database at first sight and turns out to be broken further in.
         WriteFile(p, std::string("SQLite format 3\0", 16) + Garbage(4000, 2));
     }},
    {"TruncatedDatabase",
     [](const fs::path& p) {
         {
             // The block closes the store before the cut, so all rows have moved from the log into
             // the main file. 300 values of 1000 bytes spread over many pages, and halving the
             // file takes away pages it still refers to.
             auto store = SqlitePreferenceStore::Open(p);
             for (int i = 0; i < 300; ++i) {
                 store->Set("1_" + std::to_string(i / 20) + "_" + std::to_string(i % 20),
                            std::string(1000, static_cast<char>('a' + i % 26)));
             }
         }
         fs::resize_file(p, fs::file_size(p) / 2);
     }},
    {"DatabaseOfAnotherProgram",
     [](const fs::path& p) {
         // A sound SQLite file, but without the preference table: it must be set aside, not taken
         // over or filled.
         ExecDirect(p,
                    "CREATE TABLE scores (name TEXT, score INTEGER); "
                    "INSERT INTO scores VALUES ('ann', 3)");
     }},
    {"TableOfAnotherShape",
     [](const fs::path& p) {
         // Here the table's name fits and its columns do not, so looking for the name is not
         // enough.
         ExecDirect(p,
                    "CREATE TABLE prefs (name TEXT, score INTEGER); "
                    "INSERT INTO prefs VALUES ('ann', 3)");
     }},
    {"PreferenceTableWithAnExtraColumn",
     [](const fs::path& p) {
         // Has key, type and value as well as a fourth column, so the check must also turn down a
         // table that holds more than expected.
         ExecDirect(p,
                    "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, "
                    "value BLOB, note TEXT) WITHOUT ROWID");
     }},
    // A trigger that would empty the table on every save.
    {"TriggerOnThePreferenceTable",
     [](const fs::path& p) {
         // The temporary store is closed at the semicolon, which lets the direct connection on the
         // next line change the file.
         SqlitePreferenceStore::Open(p)->Set("Stage", 4);
         ExecDirect(p, "CREATE TRIGGER wipe AFTER INSERT ON prefs BEGIN DELETE FROM prefs; END");
     }},
    {"UpdateTriggerOnThePreferenceTable",
     [](const fs::path& p) {
         SqlitePreferenceStore::Open(p)->Set("Stage", 4);
         ExecDirect(p, "CREATE TRIGGER wipe BEFORE UPDATE ON prefs BEGIN DELETE FROM prefs; END");
     }},
    {"ViewBesideThePreferenceTable",
     [](const fs::path& p) {
         SqlitePreferenceStore::Open(p)->Set("Stage", 4);
         // A view alters no row, yet it still makes the file count as damaged: anything beside the
         // expected table does.
         ExecDirect(p, "CREATE VIEW everything AS SELECT * FROM prefs");
     }},
    {"IndexOnThePreferenceTable",
     [](const fs::path& p) {
         SqlitePreferenceStore::Open(p)->Set("Stage", 4);
         ExecDirect(p, "CREATE INDEX by_type ON prefs (type)");
     }},
    {"PreferenceTableAndAnother",
     [](const fs::path& p) {
         SqlitePreferenceStore::Open(p)->Set("Stage", 4);
         ExecDirect(p, "CREATE TABLE scores (name TEXT)");
     }},
};

class SqliteStoreDamage : public ::testing::TestWithParam<Damage> {
protected:
    TempDir dir_;
    fs::path path_ = dir_ / "prefs.sqlite";
    // The first free name for a moved file; each test has a fresh folder, so the number starts at
    // 1.
    fs::path aside_ = dir_ / "prefs.sqlite.corrupt-1";
};

TEST_P(SqliteStoreDamage, MovesTheFileAsideUntouchedAndStartsEmpty) {
    GetParam().make(path_);
    const auto before = Snapshot(path_);

    LogCapture log;
    auto store = SqlitePreferenceStore::Open(path_);

    // Damage must lead to a new SQLite store in the old place, not to the memory fallback, so the
    // player's next changes are kept.
    ASSERT_NE(AsSqlite(store), nullptr);
    EXPECT_TRUE(store->All().empty());
    ASSERT_TRUE(fs::exists(aside_));
    EXPECT_EQ(Snapshot(aside_), before);
    // Both paths have to be in the log: where the file was and where it can be found now.
    EXPECT_TRUE(LoggedPrefsError(log, path_.string()));
    EXPECT_TRUE(LoggedPrefsError(log, aside_.string()));

    store->Set("Stage", 1);
    // Closed and opened again to see that the fresh file is healthy: it keeps the value and is not
    // moved aside in its turn.
    store.reset();
    EXPECT_TRUE(fs::is_regular_file(path_));
    store = SqlitePreferenceStore::Open(path_);
    EXPECT_EQ(store->Get("Stage"), PrefValue(1));
    EXPECT_FALSE(fs::exists(dir_ / "prefs.sqlite.corrupt-2"));
}

INSTANTIATE_TEST_SUITE_P(Files, SqliteStoreDamage, ::testing::ValuesIn(kDamages),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST(SqliteStoreDamaged, SecondDamageKeepsTheFirstMovedAsideFile) {
    TempDir dir;
    const fs::path path = dir / "prefs.sqlite";
    const std::string first = Garbage(5000, 3);
    const std::string second = Garbage(7000, 4);
    LogCapture log;

    WriteFile(path, first);
    // This Open moves the first garbage aside and saves Stage in a fresh file, which the next line
    // overwrites with new garbage. The second move must take number 2 and leave number 1 as it is.
    SqlitePreferenceStore::Open(path)->Set("Stage", 1);
    WriteFile(path, second);
    auto store = SqlitePreferenceStore::Open(path);

    ASSERT_NE(AsSqlite(store), nullptr);
    EXPECT_TRUE(store->All().empty());
    EXPECT_EQ(ReadFile(dir / "prefs.sqlite.corrupt-1"), first);
    EXPECT_EQ(ReadFile(dir / "prefs.sqlite.corrupt-2"), second);
    EXPECT_TRUE(LoggedPrefsError(log, (dir / "prefs.sqlite.corrupt-2").string()));
}

// A damaged file's write-ahead log may hold its latest changes: it moves
// with the file, byte for byte, and does not stay beside the fresh store.
TEST(SqliteStoreDamaged, MovesTheWriteAheadLogWithIt) {
    TempDir dir;
    const fs::path path = dir / "prefs.sqlite";
    const std::string wal = Garbage(3000, 6);
    WriteFile(path, Garbage(4096, 5));
    WriteFile(dir / "prefs.sqlite-wal", wal);

    auto store = SqlitePreferenceStore::Open(path);

    ASSERT_NE(AsSqlite(store), nullptr);
    EXPECT_TRUE(store->All().empty());
    // Compared inside EXPECT_TRUE so that a failure does not print thousands of binary bytes.
    EXPECT_TRUE(ReadFile(dir / "prefs.sqlite.corrupt-1-wal") == wal);
    // The fresh store may have a log of its own under this name, so the check is on the content
    // and not on the file being absent.
    EXPECT_FALSE(ReadFile(dir / "prefs.sqlite-wal") == wal);
}

// A damaged file whose latest changes are still in its write-ahead log: the
// pair moves aside together and still opens with those changes.
TEST(SqliteStoreDamaged, KeepsTheLogOfADamagedDatabaseWithIt) {
    TempDir dir;
    const fs::path path = dir / "prefs.sqlite";
    SqlitePreferenceStore::Open(path)->Set("Stage", 4);
    // The view makes the file count as damaged, while the update from 4 to 5 stays in the log.
    // Losing the log would therefore lose the 5.
    ExecDirectKeepingLog(path,
                         "CREATE VIEW everything AS SELECT * FROM prefs; "
                         "UPDATE prefs SET value = 5 WHERE key = 'Stage'");
    // Without a log on disk the rest would prove nothing, so the test stops here if there is none.
    ASSERT_TRUE(fs::exists(dir / "prefs.sqlite-wal"));
    const std::string wal = ReadFile(dir / "prefs.sqlite-wal");
    const std::string main = ReadFile(path);

    auto store = SqlitePreferenceStore::Open(path);

    ASSERT_NE(AsSqlite(store), nullptr);
    EXPECT_TRUE(store->All().empty());
    const fs::path aside = dir / "prefs.sqlite.corrupt-1";
    EXPECT_TRUE(ReadFile(aside) == main);
    EXPECT_TRUE(ReadFile(dir / "prefs.sqlite.corrupt-1-wal") == wal);
    // SQLite looks for a log under the database's name with -wal added, so the pair must be
    // renamed alike; the main file alone would give 4. This comes after the byte checks because
    // opening the pair can fold the log in and delete it.
    EXPECT_EQ(QueryDirect(aside, "SELECT value FROM prefs WHERE key = 'Stage'"), "5");
}

// --- trouble: the file is fine but cannot be used now --------------------

struct Trouble {
    const char* name;
    // Sets the trouble up on an existing, healthy store file; what it
    // returns ends it.
    std::function<std::function<void()>(const fs::path&, test::FaultyVfs&)> make;
};

void PrintTo(const Trouble& trouble, std::ostream* os) {
    *os << trouble.name;
}

// The result refers to the fault by reference, which holds because the layer is one shared
// instance that outlives the test's locals.
std::function<void()> Inject(std::atomic<int>& fault, int rc) {
    fault = rc;
    return [&fault] { fault = 0; };
}

const Trouble kTroubles[] = {
    // What a file without read permission does for a player (root reads
    // every file, so the open fails by injection).
    {"CannotOpenTheFile",
     [](const fs::path&, test::FaultyVfs& f) { return Inject(f.openMainFile, SQLITE_CANTOPEN); }},
    {"CannotReadTheFile",
     [](const fs::path&, test::FaultyVfs& f) { return Inject(f.readMainFile, SQLITE_IOERR_READ); }},
    // A read-only folder: the log cannot be created beside the file.
    {"CannotCreateTheLog",
     [](const fs::path&, test::FaultyVfs& f) { return Inject(f.openLog, SQLITE_CANTOPEN); }},
    {"HeldByAnotherProgram",
     [](const fs::path& p, test::FaultyVfs&) -> std::function<void()> {
         // The returned function owns this connection and must be called: closing it ends the open
         // transaction and releases the lock. Nothing is written through it, so the stored values
         // stay the same.
         sqlite3* holder = nullptr;
         sqlite3_open(p.c_str(), &holder);
         sqlite3_exec(holder, "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE", nullptr, nullptr,
                      nullptr);
         return [holder] { sqlite3_close(holder); };
     }},
};

class SqliteStoreTrouble : public ::testing::TestWithParam<Trouble> {
protected:
    TempDir dir_;
    fs::path path_ = dir_ / "prefs.sqlite";
    // Has to exist before a store is opened by the layer's name, because making it registers the
    // layer; Name() alone does not. It also clears the faults when an ASSERT ends the test early.
    test::FaultScope faults_;
};

TEST_P(SqliteStoreTrouble, KeepsTheFileUntouchedAndPlaysOnInMemory) {
    {
        auto store = SqlitePreferenceStore::Open(path_);
        store->Set("Stage", 3);
        store->Set("TotalGold", 900);
    }
    // Covers the whole folder, so a leftover log or a moved file would show as well as a changed
    // database. Taken once the first store is closed and before the trouble starts.
    const auto before = Snapshot(dir_.path());
    auto end = GetParam().make(path_, test::FaultyVfs::Instance());

    LogCapture log;
    auto store = SqlitePreferenceStore::Open(path_, test::FaultyVfs::Name());
    ASSERT_NE(store, nullptr);
    // Not an SQLite store: unlike damage, trouble gets no fresh file in the old place, since the
    // player's values are still in the one that is there.
    EXPECT_EQ(AsSqlite(store), nullptr);
    EXPECT_FALSE(store->KeepsValues());
    EXPECT_TRUE(LoggedPrefsError(log, path_.string()));
    EXPECT_TRUE(LoggedPrefsError(log, "left as it is"));
    store->Set("Stage", 4);
    EXPECT_EQ(store->Get("Stage"), PrefValue(4));
    store.reset();

    // Ends the trouble before the files are compared: while another connection holds the database,
    // it may keep files of its own beside it.
    end();
    EXPECT_EQ(Snapshot(dir_.path()), before);
    EXPECT_FALSE(fs::exists(dir_ / "prefs.sqlite.corrupt-1"));
}

INSTANTIATE_TEST_SUITE_P(Cases, SqliteStoreTrouble, ::testing::ValuesIn(kTroubles),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// A directory where the file should be: neither it nor what is inside moves.
TEST(SqliteStoreTroubled, DirectoryInThePlaceOfTheFileIsLeftAlone) {
    TempDir dir;
    const fs::path path = dir / "prefs.sqlite";
    fs::create_directories(path / "nested");
    WriteFile(path / "nested" / "keep.txt", "the player's notes");
    // Lists prefs.sqlite and nested as directories and keep.txt with its text, so moving, emptying
    // or replacing one of them would show.
    const auto before = Snapshot(dir.path());
    LogCapture log;

    auto store = SqlitePreferenceStore::Open(path);

    EXPECT_EQ(AsSqlite(store), nullptr);
    EXPECT_FALSE(store->KeepsValues());
    EXPECT_TRUE(LoggedPrefsError(log, "a directory is in its place"));
    EXPECT_EQ(Snapshot(dir.path()), before);
}

// Writes that start failing in the middle of a run: the game plays on with
// every value in memory, and the file keeps exactly what it held before
// the first failure (never a mix of old and new values).
TEST(SqliteStoreTroubled, WritesFailingMidRunKeepTheLastGoodFile) {
    TempDir dir;
    const fs::path path = dir / "prefs.sqlite";
    // Made before the store is opened, to register the layer, and destroyed after the store is
    // closed at the end of the block.
    test::FaultScope faults;
    LogCapture log;
    {
        auto store = SqlitePreferenceStore::Open(path, test::FaultyVfs::Name());
        ASSERT_NE(AsSqlite(store), nullptr);
        store->Set("Stage", 2);
        store->Set("TotalGold", 100);
        EXPECT_TRUE(store->KeepsValues());

        // From here on nothing can be written. The next Set fails in the file, so the store takes
        // all its values into memory, with TotalGold at 40.
        test::FaultyVfs::Instance().write = SQLITE_FULL;
        store->Set("TotalGold", 40);
        EXPECT_FALSE(store->KeepsValues());
        EXPECT_TRUE(LoggedPrefsError(log, "TotalGold"));
        test::FaultyVfs::Instance().Clear();  // space comes back: still memory only

        {
            engine::PlayerPrefs::Transaction t(*store);
            store->Set("Relic_Level1", 1);
            // In memory a transaction can still succeed, so true does not mean that anything was
            // saved; KeepsValues tells that.
            EXPECT_TRUE(t.Commit());
        }
        store->Set("Stage", 3);
        EXPECT_EQ(store->All(), (Entries{{"Relic_Level1", 1}, {"Stage", 3}, {"TotalGold", 40}}));
        // The failed write was reported once; the changes after it go to memory without another
        // error.
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
    }
    // Opened through the default layer once the first store is closed: the file still has 100,
    // without the 40, the relic or Stage 3.
    EXPECT_EQ(SqlitePreferenceStore::Open(path)->All(),
              (Entries{{"Stage", 2}, {"TotalGold", 100}}));
}

// A transaction whose commit cannot be written leaves none of it in the
// file; the game goes on with it in memory.
TEST(SqliteStoreTroubled, FailedCommitLeavesNoneOfTheTransaction) {
    TempDir dir;
    const fs::path path = dir / "prefs.sqlite";
    test::FaultScope faults;
    {
        auto store = SqlitePreferenceStore::Open(path, test::FaultyVfs::Name());
        store->Set("TotalGold", 100);
        engine::PlayerPrefs::Transaction t(*store);
        store->Set("TotalGold", 40);
        store->Set("Relic_Level1", 1);
        // The transaction's pages reach the disk at its commit.
        test::FaultyVfs::Instance().write = SQLITE_IOERR_WRITE;
        // The failed commit does not roll the values back for the player: 40 and the relic stay
        // readable in memory, while the file keeps the 100 from before the transaction.
        t.Commit();
        test::FaultyVfs::Instance().Clear();
        EXPECT_FALSE(store->KeepsValues());
        EXPECT_EQ(store->Get("TotalGold"), PrefValue(40));
        EXPECT_EQ(store->Get("Relic_Level1"), PrefValue(1));
    }
    EXPECT_EQ(SqlitePreferenceStore::Open(path)->All(), (Entries{{"TotalGold", 100}}));
}

// Two copies of the game started at the same instant on one folder: every
// time exactly one gets the store, and the other knows it keeps nothing.
TEST(SqliteStoreTroubled, OfTwoCopiesStartedAtOnceExactlyOneWins) {
    constexpr int kRounds = 40;
    // Who wins is a race, so it is run many times. Even rounds start in an empty folder, where
    // both copies try to create the file; odd rounds start with an existing store.
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(round);
        TempDir dir;
        const fs::path path = dir / "prefs.sqlite";
        if (round % 2 == 1) {
            SqlitePreferenceStore::Open(path)->Set("Stage", 1);  // an existing store
        }
        // go: one start byte per child; won: their answers; hold: closed by
        // the parent once it has both, so neither lets go of its store early.
        int go[2];
        int won[2];
        int hold[2];
        ASSERT_EQ(pipe(go), 0);
        ASSERT_EQ(pipe(won), 0);
        ASSERT_EQ(pipe(hold), 0);
        pid_t children[2];
        for (pid_t& child : children) {
            child = fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                // Each child closes the ends it does not use. Keeping hold[1] would be fatal: its
                // read on hold could never end while it held the writing end itself.
                close(go[1]);
                close(won[0]);
                close(hold[1]);
                char start;
                // Both children wait here until the parent has forked them both, so their opens
                // begin as close together as possible.
                if (read(go[0], &start, 1) != 1) {
                    _exit(3);
                }
                auto store = SqlitePreferenceStore::Open(path);
                const char verdict = store->KeepsValues() ? 'W' : 'M';
                // The loser writes nothing, so the Winner key found at the end comes from the copy
                // that was told its values are kept.
                if (verdict == 'W') {
                    store->Set("Winner", static_cast<int>(getpid()));
                }
                if (write(won[1], &verdict, 1) != 1) {
                    _exit(4);
                }
                read(hold[0], &start, 1);  // returns when the parent closes it
                // _exit runs no destructors, so the store is closed by hand. The same property
                // keeps a child from deleting the shared folder through its copy of `dir` and from
                // running the rest of the tests.
                store.reset();
                _exit(0);
            }
        }
        close(go[0]);
        // With the parent's copy closed, reading `won` ends when both children are gone, so one
        // that dies early fails the test instead of hanging it.
        close(won[1]);
        close(hold[0]);
        ASSERT_EQ(write(go[1], "xx", 2), 2);
        std::string verdicts;
        char c;
        while (verdicts.size() < 2 && read(won[0], &c, 1) == 1) {
            verdicts += c;
        }
        // Closed once both verdicts are in, or reading has ended. Any sooner, and the winner could
        // close its store in time for the other to open it, giving two winners.
        close(hold[1]);
        close(go[1]);
        close(won[0]);
        for (pid_t child : children) {
            int status = 0;
            // Waits until both processes have gone and their locks with them; the check below
            // opens the same file. Exit codes 3 and 4 mean that a pipe failed.
            waitpid(child, &status, 0);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        }
        // The answers arrive in any order. Sorted, one M (memory) and one W (winner) give "MW";
        // two winners would give "WW" and none "MM".
        std::sort(verdicts.begin(), verdicts.end());
        EXPECT_EQ(verdicts, "MW");
        EXPECT_TRUE(SqlitePreferenceStore::Open(path)->HasKey("Winner"));
        // The loser met a locked or half-made file and must not have taken it for a damaged one.
        EXPECT_FALSE(fs::exists(dir / "prefs.sqlite.corrupt-1"));
    }
}

}  // namespace
}  // namespace platform
