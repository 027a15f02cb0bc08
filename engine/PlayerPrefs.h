#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

using Bytes = std::vector<std::uint8_t>;
// One stored value: int, bool, text or a byte array.
using PrefValue = std::variant<int, bool, std::string, Bytes>;

// The key-value preference store. A set is kept when it returns: safe
// against the game being killed at that moment (what "durable" means for
// the file store is its own promise). Keys are case-sensitive text.
//
// Transactions group several changes into one: Begin, then Commit or
// Rollback. Scopes nest by joining the outermost one: only the outermost
// Commit applies the changes, and a nested scope that rolls back undoes the
// whole transaction (its outer Commit then reports false). Reads inside a
// transaction see its changes.
class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;
    virtual std::optional<PrefValue> Get(std::string_view key) const = 0;
    virtual void Set(std::string_view key, const PrefValue& value) = 0;
    virtual bool HasKey(std::string_view key) const = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;
    // Every key with its value, sorted by key (state dumps, tests).
    virtual std::vector<std::pair<std::string, PrefValue>> All() const = 0;

    // Whether what is set now will still be there at the next launch. False
    // once the store keeps values in memory only: its file could not be
    // opened or taken (another copy of the game holds it), or a write to it
    // failed. A store meant to live in memory (tests) answers true.
    virtual bool KeepsValues() const { return true; }
    // A moment where writing to the disk costs the game nothing visible (a
    // scene change): the store may make what was set so far power-cut safe.
    virtual void SafePoint() {}

    void Begin();
    // True when the transaction's changes were applied (or, for a nested
    // scope, may still be); false when the transaction was rolled back.
    bool Commit();
    void Rollback();
    bool InTransaction() const { return depth_ > 0; }

protected:
    // The outermost transaction's edges.
    virtual void BeginOutermost() = 0;
    // True when the changes were applied; false when the store had to drop
    // them (the transaction is then over, as after a rollback).
    virtual bool CommitOutermost() = 0;
    virtual void RollbackOutermost() = 0;

private:
    int depth_ = 0;
    bool rollbackOnly_ = false;
};

// The store in memory (tests, the file store's own copy of its values, and
// the fallback when no file can be used).
class MemoryPreferenceStore final : public PreferenceStore {
public:
    MemoryPreferenceStore() = default;
    // A store standing in for a file that could not be used: KeepsValues()
    // is false.
    static MemoryPreferenceStore Fallback();

    std::optional<PrefValue> Get(std::string_view key) const override;
    void Set(std::string_view key, const PrefValue& value) override;
    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    std::vector<std::pair<std::string, PrefValue>> All() const override;
    bool KeepsValues() const override { return keeps_; }

protected:
    void BeginOutermost() override;
    bool CommitOutermost() override;
    void RollbackOutermost() override;

private:
    using Entry = std::pair<std::string, PrefValue>;
    // What a key held before a change inside a transaction.
    struct Undo {
        std::string key;
        std::optional<PrefValue> before;
    };
    void Remember(std::string_view key);

    std::vector<Entry> values_;  // sorted by key
    std::vector<Undo> undo_;     // in change order, while a transaction runs
    bool keeps_ = true;
};

// Static access to the running engine's store, the way game code reads and
// writes its saved values. A value stored under another type reads as absent.
class PlayerPrefs {
public:
    static int GetInt(std::string_view key, int fallback = 0);
    static bool GetBool(std::string_view key, bool fallback = false);
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    static std::optional<Bytes> GetBytes(std::string_view key);
    static void SetInt(std::string_view key, int value);
    static void SetBool(std::string_view key, bool value);
    static void SetString(std::string_view key, std::string_view value);
    static void SetBytes(std::string_view key, std::span<const std::uint8_t> value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    static PreferenceStore& Store();
    // Whether the running store keeps what is set for the next launch.
    static bool KeepsValues();

    // One transaction over the running store (or the given one) for as long
    // as the scope lives: Commit() applies it; leaving the scope without a
    // commit rolls it back. Scopes nest by joining the outermost one.
    class Transaction {
    public:
        Transaction();
        explicit Transaction(PreferenceStore& store);
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;

        // See PreferenceStore::Commit. A second call does nothing and
        // returns false.
        bool Commit();
        // Drops the transaction now (as leaving the scope without a commit
        // does); a later Commit returns false.
        void Rollback();

    private:
        PreferenceStore* store_;
        bool open_ = true;
    };
};

}  // namespace engine
