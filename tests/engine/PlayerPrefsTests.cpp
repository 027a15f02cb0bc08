/*
 * Checks typed preference storage, first on a MemoryPreferenceStore alone and then through the
 * static PlayerPrefs functions. The facade works on the store of the running engine, so its tests
 * use a fixture that keeps a Runtime alive. Values keep their type: a getter of another type gives
 * its fallback, or nothing for bytes. Transactions undo their changes at the end of the scope
 * unless committed.
 */
#include "engine/PlayerPrefs.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <utility>
#include <vector>

#include "engine/Runtime.h"

namespace engine {
namespace {

// The literal's type picks the alternative stored, so 0 and false are different values here. The
// byte sample begins and ends with zero, which would expose a store that cuts at or trims zeros.
const std::vector<std::pair<std::string, PrefValue>>& SampleValues() {
    static const std::vector<std::pair<std::string, PrefValue>> values = {
        {"IntZero", 0},
        {"IntMin", INT_MIN},
        {"IntMax", INT_MAX},
        {"BoolFalse", false},
        {"BoolTrue", true},
        {"TextEmpty", std::string()},
        {"Text", std::string("Dunewarden 피라미드 🏜")},
        {"BytesEmpty", Bytes{}},
        {"Bytes", Bytes{0x00, 0xFF, 0x01, 0x00}},
    };
    return values;
}

TEST(MemoryPreferenceStore, RoundTripsEveryType) {
    MemoryPreferenceStore store;
    for (const auto& [key, value] : SampleValues()) {
        store.Set(key, value);
    }
    // Read back after all the writes, so a key that disturbed another one's value would show.
    for (const auto& [key, value] : SampleValues()) {
        SCOPED_TRACE(key);
        EXPECT_TRUE(store.HasKey(key));
        EXPECT_EQ(store.Get(key), value);
    }
    EXPECT_EQ(store.Get("Missing"), std::nullopt);
    EXPECT_FALSE(store.HasKey("Missing"));
}

TEST(MemoryPreferenceStore, SetReplacesValueAndType) {
    MemoryPreferenceStore store;
    store.Set("Stage", 3);
    store.Set("Stage", std::string("three"));
    EXPECT_EQ(store.Get("Stage"), PrefValue(std::string("three")));
    // The new value replaces the old one although its type differs; there is no separate slot per
    // type.
    EXPECT_EQ(store.All().size(), 1u);
}

TEST(MemoryPreferenceStore, KeysAreCaseSensitiveAndListedInOrder) {
    MemoryPreferenceStore store;
    // The empty string is a valid key too. Listing goes by character code, so capitals come before
    // small letters and "Stage" before the longer "Stage_1".
    for (const char* key : {"stage", "Stage", "STAGE", "Stage_1", ""}) {
        store.Set(key, static_cast<int>(std::string(key).size()));
    }
    store.DeleteKey("stage");
    // Deleting an absent key does nothing and leaves the others in place.
    store.DeleteKey("NotThere");

    std::vector<std::string> keys;
    for (const auto& [key, value] : store.All()) {
        keys.push_back(key);
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"", "STAGE", "Stage", "Stage_1"}));
    EXPECT_FALSE(store.HasKey("stage"));

    store.DeleteAll();
    EXPECT_TRUE(store.All().empty());
    EXPECT_FALSE(store.HasKey("Stage"));
}

// The facade reaches the running engine's store.
class PlayerPrefsTest : public testing::Test {
protected:
    // Has to exist before any PlayerPrefs call. GoogleTest builds a new fixture for each test, and
    // the tests for absent keys rely on starting empty.
    Runtime runtime_{Runtime::Options{}};
};

TEST_F(PlayerPrefsTest, ReadsWhatItWrote) {
    const Bytes bytes{1, 0, 1, 1};
    PlayerPrefs::SetInt("TotalGold", 5000);
    PlayerPrefs::SetBool("IsBgmOn", true);
    PlayerPrefs::SetString("PreNow", "638000000000000000");
    PlayerPrefs::SetBytes("MapPaperBools1", bytes);

    EXPECT_EQ(PlayerPrefs::GetInt("TotalGold"), 5000);
    EXPECT_TRUE(PlayerPrefs::GetBool("IsBgmOn"));
    EXPECT_EQ(PlayerPrefs::GetString("PreNow"), "638000000000000000");
    EXPECT_EQ(PlayerPrefs::GetBytes("MapPaperBools1"), bytes);
    EXPECT_EQ(PlayerPrefs::Store().Get("TotalGold"), PrefValue(5000));
}

TEST_F(PlayerPrefsTest, AbsentKeysReadAsFallback) {
    EXPECT_EQ(PlayerPrefs::GetInt("Stage"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("RemainGoldKeyAdCount", 3), 3);
    EXPECT_FALSE(PlayerPrefs::GetBool("Tutorial"));
    EXPECT_TRUE(PlayerPrefs::GetBool("Tutorial", true));
    EXPECT_EQ(PlayerPrefs::GetString("PreAdRewardTime"), "");
    EXPECT_EQ(PlayerPrefs::GetString("PreAdRewardTime", "0"), "0");
    // Bytes have no fallback argument; absence is told by an empty optional, which stays distinct
    // from a stored empty array.
    EXPECT_EQ(PlayerPrefs::GetBytes("MapPaperBools2"), std::nullopt);
}

// A value stored under one type reads as absent through every other getter,
// while HasKey still sees it.
TEST_F(PlayerPrefsTest, ValueOfAnotherTypeReadsAsAbsent) {
    struct Case {
        const char* name;
        PrefValue stored;
    };
    const Case cases[] = {
        {"int", 1},
        {"bool", true},
        {"text", std::string("1")},
        {"bytes", Bytes{1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The same key is overwritten in each round, so a leftover of the previous type would be
        // noticed.
        PlayerPrefs::Store().Set("Key", c.stored);
        const bool isInt = std::holds_alternative<int>(c.stored);
        const bool isBool = std::holds_alternative<bool>(c.stored);
        const bool isText = std::holds_alternative<std::string>(c.stored);
        const bool isBytes = std::holds_alternative<Bytes>(c.stored);

        EXPECT_TRUE(PlayerPrefs::HasKey("Key"));
        // -7 is stored nowhere, so it can only be the fallback. A stored true, for example, must
        // give -7 here and not 1.
        EXPECT_EQ(PlayerPrefs::GetInt("Key", -7), isInt ? 1 : -7);
        EXPECT_EQ(PlayerPrefs::GetBool("Key", false), isBool);
        EXPECT_EQ(PlayerPrefs::GetString("Key", "fallback"), isText ? "1" : "fallback");
        EXPECT_EQ(PlayerPrefs::GetBytes("Key").has_value(), isBytes);
    }
}

TEST_F(PlayerPrefsTest, DeletesOneKeyOrAll) {
    PlayerPrefs::SetInt("Stage", 2);
    PlayerPrefs::SetInt("StonePlateCount", 4);
    PlayerPrefs::DeleteKey("Stage");
    EXPECT_FALSE(PlayerPrefs::HasKey("Stage"));
    EXPECT_TRUE(PlayerPrefs::HasKey("StonePlateCount"));

    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("StonePlateCount"));
    EXPECT_TRUE(PlayerPrefs::Store().All().empty());
}

// The running store's transactions through the static facade: a scope
// left without a commit undoes everything in it, DeleteAll included; a
// nested scope joins the outer one.
TEST_F(PlayerPrefsTest, TransactionScopesOverTheRunningStore) {
    PlayerPrefs::SetInt("TotalGold", 50);
    PlayerPrefs::SetBool("Tutorial", true);
    {
        // Never committed, so the end of this block restores 50 and the Tutorial key and removes
        // the key added after DeleteAll.
        PlayerPrefs::Transaction t;
        PlayerPrefs::SetInt("TotalGold", 10);
        PlayerPrefs::DeleteAll();
        PlayerPrefs::SetString("quellanUUID", "abc");
        // Reads inside the scope already see the changes that have not been committed.
        EXPECT_FALSE(PlayerPrefs::HasKey("Tutorial"));
    }
    EXPECT_EQ(PlayerPrefs::GetInt("TotalGold"), 50);
    EXPECT_TRUE(PlayerPrefs::GetBool("Tutorial"));
    EXPECT_FALSE(PlayerPrefs::HasKey("quellanUUID"));
    {
        PlayerPrefs::Transaction outer;
        PlayerPrefs::SetInt("TotalGold", 20);
        {
            PlayerPrefs::Transaction inner;
            PlayerPrefs::DeleteKey("Tutorial");
            // Succeeds without ending the transaction: the store is still in one afterwards, until
            // the outer scope commits.
            EXPECT_TRUE(inner.Commit());
        }
        EXPECT_TRUE(PlayerPrefs::Store().InTransaction());
        EXPECT_TRUE(outer.Commit());
    }
    EXPECT_FALSE(PlayerPrefs::Store().InTransaction());
    EXPECT_EQ(PlayerPrefs::GetInt("TotalGold"), 20);
    EXPECT_FALSE(PlayerPrefs::HasKey("Tutorial"));
    EXPECT_TRUE(PlayerPrefs::KeepsValues());
    // The fallback store reports that it does not keep values, unlike the running engine's store.
    EXPECT_FALSE(MemoryPreferenceStore::Fallback().KeepsValues());
}

}  // namespace
}  // namespace engine
