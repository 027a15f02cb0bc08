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

// The key-value preference store. Every set is durable when it returns.
// Keys are case-sensitive text.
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

    // One transaction over the writes that follow, until CommitTransaction
    // (they become durable together) or RollbackTransaction (they are
    // undone). False when a transaction is already open (the writes join
    // it) or one cannot be opened (then each write stands alone). Used
    // through PrefsTransaction.
    virtual bool BeginTransaction() { return false; }
    virtual void CommitTransaction() {}
    virtual void RollbackTransaction() {}
};

// The store in memory (tests, and the fallback when no file can be opened).
class MemoryPreferenceStore final : public PreferenceStore {
public:
    std::optional<PrefValue> Get(std::string_view key) const override;
    void Set(std::string_view key, const PrefValue& value) override;
    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    std::vector<std::pair<std::string, PrefValue>> All() const override;
    bool BeginTransaction() override;
    void CommitTransaction() override;
    void RollbackTransaction() override;

private:
    std::vector<std::pair<std::string, PrefValue>> values_;  // sorted by key
    // The values when the open transaction began.
    std::optional<std::vector<std::pair<std::string, PrefValue>>> before_;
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
};

}  // namespace engine
