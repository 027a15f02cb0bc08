/*
 * Typed static reads and writes go through PlayerPrefs::Store(), which hands back the running
 * store. The base class counts nested transactions and calls the outermost hooks only at the outer
 * edges, so a concrete store implements just one level. The in-memory store keeps a vector sorted
 * by key, searches it by bisection, and logs earlier values in an undo list while a transaction
 * runs. A Transaction object ties one Begin to exactly one Commit or Rollback.
 */
#include "engine/PlayerPrefs.h"

#include <algorithm>

#include "engine/Log.h"

namespace engine {
namespace {

using Entry = std::pair<std::string, PrefValue>;

// Heterogeneous lookup: compares stored keys with a string_view without
// building a std::string per query.
struct KeyLess {
    // std::lower_bound calls its comparator as (element, searched key), so this one argument order
    // is enough.
    bool operator()(const Entry& entry, std::string_view key) const { return entry.first < key; }
};

// Fetches the value and unpacks it only if the variant holds exactly T; nothing is converted. With
// true stored as a bool, GetInt(key, 7) gives 7.
template <class T>
std::optional<T> Typed(std::string_view key) {
    auto value = PlayerPrefs::Store().Get(key);
    if (!value) {
        return std::nullopt;
    }
    if (auto* typed = std::get_if<T>(&*value)) {
        return std::move(*typed);
    }
    return std::nullopt;
}

}  // namespace

void PreferenceStore::Begin() {
    // The flag is reset only at the outermost level. Resetting it in a nested Begin would forget
    // that an earlier nested scope had rolled back.
    if (depth_++ == 0) {
        rollbackOnly_ = false;
        BeginOutermost();
    }
}

bool PreferenceStore::Commit() {
    if (depth_ == 0) {
        Log::Warning("prefs", "a transaction commit without a transaction; ignored");
        return false;
    }
    // Begin, Begin, Rollback, Commit: the depth goes 1, 2, 1, 0, the inner Rollback sets the flag,
    // and this Commit undoes everything and returns false.
    if (--depth_ > 0) {
        return !rollbackOnly_;
    }
    if (rollbackOnly_) {
        Log::Warning("prefs",
                     "a nested transaction was rolled back, so the whole transaction is undone");
        RollbackOutermost();
        return false;
    }
    return CommitOutermost();
}

void PreferenceStore::Rollback() {
    if (depth_ == 0) {
        Log::Warning("prefs", "a transaction rollback without a transaction; ignored");
        return;
    }
    // Set before the depth is checked, so that when this scope is nested the enclosing Commit
    // finds the flag.
    rollbackOnly_ = true;
    if (--depth_ == 0) {
        RollbackOutermost();
    }
}

MemoryPreferenceStore MemoryPreferenceStore::Fallback() {
    MemoryPreferenceStore store;
    store.keeps_ = false;
    return store;
}

// Must run before the change, since it reads the current value through Get. An absent key is
// logged with an empty value. If a key holds 1 and is set to 2 and then 3, the log holds 1, 2, and
// replaying it backwards ends at 1.
void MemoryPreferenceStore::Remember(std::string_view key) {
    if (InTransaction()) {
        undo_.push_back({std::string(key), Get(key)});
    }
}

std::optional<PrefValue> MemoryPreferenceStore::Get(std::string_view key) const {
    auto it = std::lower_bound(values_.begin(), values_.end(), key, KeyLess{});
    if (it == values_.end() || it->first != key) {
        return std::nullopt;
    }
    return it->second;
}

void MemoryPreferenceStore::Set(std::string_view key, const PrefValue& value) {
    Remember(key);
    auto it = std::lower_bound(values_.begin(), values_.end(), key, KeyLess{});
    if (it != values_.end() && it->first == key) {
        it->second = value;
        return;
    }
    // lower_bound gave the first entry not less than the key, so inserting there keeps the order
    // that each search relies on.
    values_.emplace(it, std::string(key), value);
}

bool MemoryPreferenceStore::HasKey(std::string_view key) const {
    auto it = std::lower_bound(values_.begin(), values_.end(), key, KeyLess{});
    return it != values_.end() && it->first == key;
}

void MemoryPreferenceStore::DeleteKey(std::string_view key) {
    auto it = std::lower_bound(values_.begin(), values_.end(), key, KeyLess{});
    if (it != values_.end() && it->first == key) {
        // A missing key leaves no undo entry. Remember does not touch values_, so the iterator is
        // still valid for the erase.
        Remember(key);
        values_.erase(it);
    }
}

void MemoryPreferenceStore::DeleteAll() {
    if (InTransaction()) {
        for (auto& [key, value] : values_) {
            // Moving leaves the entries hollow and possibly out of order, so the clear below has
            // to follow before anything searches values_.
            undo_.push_back({std::move(key), std::move(value)});
        }
    }
    values_.clear();
}

std::vector<std::pair<std::string, PrefValue>> MemoryPreferenceStore::All() const {
    return values_;
}

void MemoryPreferenceStore::BeginOutermost() {
    undo_.clear();
}

bool MemoryPreferenceStore::CommitOutermost() {
    undo_.clear();
    return true;
}

void MemoryPreferenceStore::RollbackOutermost() {
    // Newest change first, so each key ends as it was before the first one.
    // Undoing must not record new undo entries: the depth is already 0.
    for (auto it = undo_.rbegin(); it != undo_.rend(); ++it) {
        // No earlier value means the key did not exist, so undoing the change removes it.
        if (it->before) {
            Set(it->key, *it->before);
        } else {
            DeleteKey(it->key);
        }
    }
    undo_.clear();
}

int PlayerPrefs::GetInt(std::string_view key, int fallback) {
    return Typed<int>(key).value_or(fallback);
}

bool PlayerPrefs::GetBool(std::string_view key, bool fallback) {
    return Typed<bool>(key).value_or(fallback);
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view fallback) {
    // A stored empty string counts as present and is returned instead of the fallback.
    if (auto value = Typed<std::string>(key)) {
        return std::move(*value);
    }
    return std::string(fallback);
}

std::optional<Bytes> PlayerPrefs::GetBytes(std::string_view key) {
    return Typed<Bytes>(key);
}

void PlayerPrefs::SetInt(std::string_view key, int value) {
    Store().Set(key, PrefValue(value));
}

void PlayerPrefs::SetBool(std::string_view key, bool value) {
    Store().Set(key, PrefValue(value));
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    Store().Set(key, PrefValue(std::string(value)));
}

void PlayerPrefs::SetBytes(std::string_view key, std::span<const std::uint8_t> value) {
    Store().Set(key, PrefValue(Bytes(value.begin(), value.end())));
}

bool PlayerPrefs::HasKey(std::string_view key) {
    return Store().HasKey(key);
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    Store().DeleteKey(key);
}

void PlayerPrefs::DeleteAll() {
    Store().DeleteAll();
}

bool PlayerPrefs::KeepsValues() {
    return Store().KeepsValues();
}

PlayerPrefs::Transaction::Transaction() : Transaction(Store()) {}

PlayerPrefs::Transaction::Transaction(PreferenceStore& store) : store_(&store) {
    store_->Begin();
}

PlayerPrefs::Transaction::~Transaction() {
    if (open_) {
        store_->Rollback();
    }
}

bool PlayerPrefs::Transaction::Commit() {
    if (!open_) {
        return false;
    }
    // Cleared before the store is called, so the destructor cannot end the scope twice. A second
    // end would take a level from an enclosing transaction.
    open_ = false;
    return store_->Commit();
}

void PlayerPrefs::Transaction::Rollback() {
    if (!open_) {
        return;
    }
    open_ = false;
    store_->Rollback();
}

}  // namespace engine
