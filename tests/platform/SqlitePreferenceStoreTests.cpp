#include "platform/SqlitePreferenceStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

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
#include "engine/PrefsTransaction.h"
#include "platform/TempDir.h"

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

std::vector<std::string> KeysOf(const Entries& entries) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : entries) {
        keys.push_back(key);
    }
    return keys;
}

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
    ASSERT_EQ(sqlite3_open(path.c_str(), &raw), SQLITE_OK);
    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> db(raw, &sqlite3_close);
    ASSERT_EQ(sqlite3_exec(db.get(), sql, nullptr, nullptr, nullptr), SQLITE_OK)
        << sqlite3_errmsg(db.get());
}

SqlitePreferenceStore* AsSqlite(const std::unique_ptr<engine::PreferenceStore>& store) {
    return dynamic_cast<SqlitePreferenceStore*>(store.get());
}

// --- behaviour shared by the in-memory and the file database ---------------

enum class Where { Memory, File };

void PrintTo(Where where, std::ostream* os) {
    *os << (where == Where::Memory ? "Memory" : "File");
}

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
    std::unique_ptr<engine::PreferenceStore> store_;
};

TEST_P(SqliteStoreContract, RoundTripsEveryType) {
    for (const auto& [key, value] : SampleValues()) {
        store_->Set(key, value);
    }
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
        engine::PrefsTransaction transaction(*store_);
        EXPECT_TRUE(transaction.owns());
        store_->Set("Kept", 2);
        store_->Set("Added", std::string("yes"));
        {
            engine::PrefsTransaction inner(*store_);
            EXPECT_FALSE(inner.owns()) << "joins the open one";
            store_->DeleteKey("Kept");
            inner.Commit();
        }
        EXPECT_FALSE(store_->HasKey("Kept")) << "the inner commit ends nothing";
        store_->Set("Kept", 3);
        transaction.Commit();
    }
    EXPECT_EQ(store_->Get("Kept"), engine::PrefValue(3));
    EXPECT_EQ(store_->Get("Added"), engine::PrefValue(std::string("yes")));
    {
        engine::PrefsTransaction transaction(*store_);
        store_->Set("Kept", 4);
        store_->DeleteKey("Added");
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
        store_->Set(key, PrefValue(key + " value"));
    }
    for (const auto& key : AwkwardKeys()) {
        SCOPED_TRACE(key);
        EXPECT_EQ(store_->Get(key), PrefValue(key + " value"));
    }
    auto expected = AwkwardKeys();
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(KeysOf(store_->All()), expected);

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
    EXPECT_EQ(KeysOf(store_->All()), (std::vector<std::string>{"STAGE", "Stage"}));
}

TEST_P(SqliteStoreContract, SetReplacesValueAndType) {
    store_->Set("InfinityFirstUnlock", 7);
    store_->Set("InfinityFirstUnlock", false);
    EXPECT_EQ(store_->Get("InfinityFirstUnlock"), PrefValue(false));
    store_->Set("InfinityFirstUnlock", Bytes{9});
    EXPECT_EQ(store_->Get("InfinityFirstUnlock"), PrefValue(Bytes{9}));
    EXPECT_EQ(store_->All().size(), 1u);
}

TEST_P(SqliteStoreContract, DeletesOneKeyOrAll) {
    for (const auto& [key, value] : SampleValues()) {
        store_->Set(key, value);
    }
    store_->DeleteKey("Text");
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

INSTANTIATE_TEST_SUITE_P(Databases, SqliteStoreContract,
                         ::testing::Values(Where::Memory, Where::File), [](const auto& info) {
                             return info.param == Where::Memory ? "Memory" : "File";
                         });

// --- the file ----------------------------------------------------------------

class SqliteStoreFile : public ::testing::Test {
protected:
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
        engine::PrefsTransaction committed(*store);
        store->Set("Committed", 1);
        committed.Commit();
        // Closed with a transaction still open, as when the program dies
        // in the middle of one.
        ASSERT_TRUE(store->BeginTransaction());
        store->Set("Unfinished", 1);
    }
    auto store = OpenStore();
    EXPECT_EQ(store->Get("Committed"), engine::PrefValue(1));
    EXPECT_FALSE(store->HasKey("Unfinished"));
}

TEST_F(SqliteStoreFile, KeepsEveryValueAfterReopening) {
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
        std::sort(expected.begin(), expected.end(),
                  [](const auto& a, const auto& b) { return a.first < b.first; });
        EXPECT_EQ(store->All(), expected);
        store->DeleteAll();
    }
    EXPECT_TRUE(OpenStore()->All().empty());
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
    EXPECT_FALSE(fs::exists(dir_ / "prefs.sqlite.corrupt-1"));
}

// The files as they are right after a call, copied the way a crash would
// leave them, already hold the change: nothing waits in an open transaction.
TEST_F(SqliteStoreFile, EveryChangeIsInTheFilesWhenItReturns) {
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
}

// A second copy of the game must not take the first one's file for damage.
TEST_F(SqliteStoreFile, SecondCopyOfTheGameKeepsItsValuesInMemory) {
    auto first = OpenStore();
    first->Set("Stage", 3);
    LogCapture log;
    auto second = SqlitePreferenceStore::Open(path_);
    EXPECT_NE(dynamic_cast<engine::MemoryPreferenceStore*>(second.get()), nullptr);
    EXPECT_TRUE(LoggedPrefsError(log, path_.string()));
    EXPECT_FALSE(fs::exists(dir_ / "prefs.sqlite.corrupt-1"));
    first->Set("Stage", 4);
    EXPECT_EQ(first->Get("Stage"), PrefValue(4));
}

// Held by one game for the whole run, so the log's index lives in memory
// and no -shm file appears, on the first run and on later ones.
TEST_F(SqliteStoreFile, UsesWriteAheadLoggingHeldExclusively) {
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        auto store = OpenStore();
        store->Set("Stage", run);
        EXPECT_TRUE(fs::exists(dir_ / "prefs.sqlite-wal"));
        EXPECT_FALSE(fs::exists(dir_ / "prefs.sqlite-shm"));
        // Header bytes 18 and 19 (file format write and read versions) are 2 for WAL.
        const std::string header = ReadFile(path_).substr(0, 100);
        ASSERT_EQ(header.size(), 100u);
        EXPECT_EQ(header[18], 2);
        EXPECT_EQ(header[19], 2);
    }
}

TEST_F(SqliteStoreFile, MalformedRowReadsAsAbsent) {
    {
        auto store = OpenStore();
        store->Set("Stage", 1);
        store->Set("Tutorial", true);
    }
    ExecDirect(path_, "UPDATE prefs SET value = 'three' WHERE key = 'Stage'");
    LogCapture log;
    auto store = OpenStore();
    EXPECT_EQ(store->Get("Stage"), std::nullopt);
    EXPECT_EQ(KeysOf(store->All()), std::vector<std::string>{"Tutorial"});
    EXPECT_GE(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains("Stage"));
}

TEST_F(SqliteStoreFile, EmptyFileBecomesAFreshStore) {
    WriteFile(path_, "");
    LogCapture log;
    auto store = OpenStore();
    store->Set("Stage", 1);
    EXPECT_EQ(store->Get("Stage"), PrefValue(1));
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_FALSE(fs::exists(dir_ / "prefs.sqlite.corrupt-1"));
}

TEST_F(SqliteStoreFile, FallsBackToMemoryWhenNoFileCanBeMade) {
    const fs::path unreachable = dir_ / "missing" / "prefs.sqlite";
    LogCapture log;
    auto store = SqlitePreferenceStore::Open(unreachable);
    ASSERT_NE(dynamic_cast<engine::MemoryPreferenceStore*>(store.get()), nullptr);
    EXPECT_TRUE(LoggedPrefsError(log, unreachable.string()));
    store->Set("Stage", 1);
    EXPECT_EQ(store->Get("Stage"), PrefValue(1));
}

TEST(SqlitePreferenceStore, MemoryPathOpensAnInMemoryDatabase) {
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
        files[""] = ReadFile(path);
        return files;
    }
    for (const auto& entry : fs::recursive_directory_iterator(path)) {
        files[fs::relative(entry.path(), path).string()] =
            entry.is_regular_file() ? ReadFile(entry.path()) : "<dir>";
    }
    return files;
}

std::string Garbage(std::size_t size, unsigned seed) {
    std::string bytes(size, '\0');
    for (auto& b : bytes) {
        seed = seed * 1103515245u + 12345u;
        b = static_cast<char>(seed >> 16);
    }
    return bytes;
}

struct Damage {
    const char* name;
    std::function<void(const fs::path&)> make;
};

void PrintTo(const Damage& damage, std::ostream* os) {
    *os << damage.name;
}

const Damage kDamages[] = {
    {"GarbageBytes", [](const fs::path& p) { WriteFile(p, Garbage(8192, 1)); }},
    {"SqliteHeaderThenGarbage",
     [](const fs::path& p) {
         WriteFile(p, std::string("SQLite format 3\0", 16) + Garbage(4000, 2));
     }},
    {"TruncatedDatabase",
     [](const fs::path& p) {
         {
             auto store = SqlitePreferenceStore::Open(p);
             for (int i = 0; i < 300; ++i) {
                 store->Set("1_" + std::to_string(i / 20) + "_" + std::to_string(i % 20),
                            std::string(1000, static_cast<char>('a' + i % 26)));
             }
         }
         fs::resize_file(p, fs::file_size(p) / 2);
     }},
    {"DirectoryInItsPlace",
     [](const fs::path& p) {
         fs::create_directories(p / "nested");
         WriteFile(p / "nested" / "keep.txt", "the player's notes");
     }},
    {"DatabaseOfAnotherProgram",
     [](const fs::path& p) {
         ExecDirect(p,
                    "CREATE TABLE scores (name TEXT, score INTEGER); "
                    "INSERT INTO scores VALUES ('ann', 3)");
     }},
    {"TableOfAnotherShape",
     [](const fs::path& p) {
         ExecDirect(p,
                    "CREATE TABLE prefs (name TEXT, score INTEGER); "
                    "INSERT INTO prefs VALUES ('ann', 3)");
     }},
};

class SqliteStoreDamage : public ::testing::TestWithParam<Damage> {
protected:
    TempDir dir_;
    fs::path path_ = dir_ / "prefs.sqlite";
    fs::path aside_ = dir_ / "prefs.sqlite.corrupt-1";
};

TEST_P(SqliteStoreDamage, MovesTheFileAsideUntouchedAndStartsEmpty) {
    GetParam().make(path_);
    const auto before = Snapshot(path_);

    LogCapture log;
    auto store = SqlitePreferenceStore::Open(path_);

    ASSERT_NE(AsSqlite(store), nullptr);
    EXPECT_TRUE(store->All().empty());
    ASSERT_TRUE(fs::exists(aside_));
    EXPECT_EQ(Snapshot(aside_), before);
    EXPECT_TRUE(LoggedPrefsError(log, path_.string()));
    EXPECT_TRUE(LoggedPrefsError(log, aside_.string()));

    store->Set("Stage", 1);
    store.reset();
    EXPECT_TRUE(fs::is_regular_file(path_));
    store = SqlitePreferenceStore::Open(path_);
    EXPECT_EQ(store->Get("Stage"), PrefValue(1));
    EXPECT_FALSE(fs::exists(dir_ / "prefs.sqlite.corrupt-2"));
}

INSTANTIATE_TEST_SUITE_P(Files, SqliteStoreDamage, ::testing::ValuesIn(kDamages),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SqliteStoreDamaged, SecondDamageKeepsTheFirstMovedAsideFile) {
    TempDir dir;
    const fs::path path = dir / "prefs.sqlite";
    const std::string first = Garbage(5000, 3);
    const std::string second = Garbage(7000, 4);
    LogCapture log;

    WriteFile(path, first);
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
    EXPECT_TRUE(ReadFile(dir / "prefs.sqlite.corrupt-1-wal") == wal);
    EXPECT_FALSE(ReadFile(dir / "prefs.sqlite-wal") == wal);
}

}  // namespace
}  // namespace platform
