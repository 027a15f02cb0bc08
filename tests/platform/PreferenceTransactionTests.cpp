/*
 * Runs the same transaction tests against three stores, to hold them to one behaviour. Open makes
 * the store the parameter asks for; a test writes through Begin and Commit or Rollback, or through
 * the PlayerPrefs::Transaction scope, and then reads the outcome back. Saved reopens the file
 * store, so there the check is on what was written to disk rather than on what the open store
 * remembers.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/PlayerPrefs.h"
#include "engine/Runtime.h"
#include "platform/SqlitePreferenceStore.h"
#include "platform/TempDir.h"
#include "tests/engine/FailingPreferenceStore.h"

namespace {

using engine::PrefValue;
using Entries = std::vector<std::pair<std::string, PrefValue>>;

// Every store the game can run on: in memory, and SQLite in memory and in
// a file that is opened again to read what reached it.
enum class Kind { Memory, SqliteMemory, SqliteFile };

class Transactions : public testing::TestWithParam<Kind> {
protected:
    std::unique_ptr<engine::PreferenceStore> Open() {
        switch (GetParam()) {
            case Kind::Memory:
                return std::make_unique<engine::MemoryPreferenceStore>();
            case Kind::SqliteMemory:
                return platform::SqlitePreferenceStore::OpenInMemory();
            case Kind::SqliteFile:
                return platform::SqlitePreferenceStore::Open(dir_ / "prefs.sqlite");
        }
        return nullptr;
    }
    // What the store holds, read afresh from its file where it has one.
    Entries Saved(std::unique_ptr<engine::PreferenceStore>& store) {
        // The old store must be closed before the new one opens; a plain assignment would open the
        // file while the first store still holds it. The in-memory kinds stay open, since closing
        // them would lose their values.
        if (GetParam() == Kind::SqliteFile) {
            store.reset();
            store = Open();
        }
        return store->All();
    }

    platform::test::TempDir dir_;
};

TEST_P(Transactions, ACommitSavesEveryWriteTogether) {
    auto store = Open();
    store->Set("Kept", 1);
    store->Begin();
    store->Set("PlayerStrengthLv", 16);
    store->Set("TotalGold", 500);
    store->DeleteKey("Kept");
    EXPECT_EQ(store->Get("TotalGold"), PrefValue(500)) << "reads see the open transaction";
    EXPECT_TRUE(store->Commit());
    // Entries compare in order and the store lists by key, so the expected pairs are written in
    // key order.
    EXPECT_EQ(Saved(store), (Entries{{"PlayerStrengthLv", 16}, {"TotalGold", 500}}));
}

TEST_P(Transactions, ARollbackDropsEveryWrite) {
    auto store = Open();
    store->Set("TotalGold", 100);
    store->Begin();
    store->Set("TotalGold", 0);
    store->Set("PlayerStrengthLv", 16);
    store->DeleteAll();
    store->Rollback();
    EXPECT_EQ(store->Get("TotalGold"), PrefValue(100));
    // After the transaction every write is saved on its own again.
    store->Set("Stage", 2);
    EXPECT_EQ(Saved(store), (Entries{{"Stage", 2}, {"TotalGold", 100}}));
}

TEST_P(Transactions, TheScopeRollsBackUnlessCommitted) {
    engine::Runtime runtime({.prefs = Open()});
    {
        // Left without a Commit, so its destructor has to undo the write.
        engine::PlayerPrefs::Transaction left;
        engine::PlayerPrefs::SetInt("TotalGold", 1);
    }
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("TotalGold"));
    {
        engine::PlayerPrefs::Transaction outer;
        engine::PlayerPrefs::SetInt("TotalGold", 2);
        {
            engine::PlayerPrefs::Transaction inner;
            engine::PlayerPrefs::SetInt("TotalRuby", 3);
            EXPECT_TRUE(inner.Commit()) << "left to the outer one";
        }
        EXPECT_TRUE(engine::PlayerPrefs::HasKey("TotalRuby")) << "the inner commit dropped nothing";
        // The inner commit saved nothing by itself: rolling back the outer scope must drop
        // TotalRuby along with TotalGold.
        outer.Rollback();
        EXPECT_FALSE(outer.Commit()) << "rolled back already";
    }
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("TotalGold"));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("TotalRuby"));
    {
        engine::PlayerPrefs::Transaction saved;
        engine::PlayerPrefs::SetInt("TotalGold", 4);
        EXPECT_TRUE(saved.Commit());
    }
    EXPECT_EQ(engine::PlayerPrefs::GetInt("TotalGold"), 4);
}

TEST_P(Transactions, AFailedWriteDropsTheWholeTransactionAtItsCommit) {
    engine::test::FailingPreferenceStore store(Open());
    store.Set("TotalGold", 100);
    store.Begin();
    store.Set("PlayerStrengthLv", 16);
    // Armed after one write has gone through, so the transaction holds good and failed writes when
    // Commit is asked.
    store.FailWrite(0);
    store.Set("TotalRuby", 9);
    store.Set("TotalGold", 0);
    // The failure is reported here, not at the Set. PlayerStrengthLv and the later TotalGold of 0
    // go too, which leaves the 100 from before Begin.
    EXPECT_FALSE(store.Commit());
    EXPECT_EQ(store.All(), (Entries{{"TotalGold", 100}}));
    // The failure ends with its transaction: a write made afterwards is saved again.
    store.Set("Stage", 2);
    EXPECT_EQ(store.All(), (Entries{{"Stage", 2}, {"TotalGold", 100}}));
}

INSTANTIATE_TEST_SUITE_P(Stores, Transactions,
                         testing::Values(Kind::Memory, Kind::SqliteMemory, Kind::SqliteFile),
                         [](const auto& caseInfo) -> std::string {
                             // These become part of the test names, so they must differ from each
                             // other and stay alphanumeric.
                             switch (caseInfo.param) {
                                 case Kind::Memory:
                                     return "Memory";
                                 case Kind::SqliteMemory:
                                     return "SqliteMemory";
                                 case Kind::SqliteFile:
                                     return "SqliteFile";
                             }
                             return "";
                         });

}  // namespace
