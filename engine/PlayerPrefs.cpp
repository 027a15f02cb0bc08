#include "engine/PlayerPrefs.h"

#include <algorithm>

namespace engine {
namespace {

using Entry = std::pair<std::string, PrefValue>;

// Heterogeneous lookup: compares stored keys with a string_view without
// building a std::string per query.
struct KeyLess {
    bool operator()(const Entry& entry, std::string_view key) const { return entry.first < key; }
};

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

std::optional<PrefValue> MemoryPreferenceStore::Get(std::string_view key) const {
    auto it = std::lower_bound(values_.begin(), values_.end(), key, KeyLess{});
    if (it == values_.end() || it->first != key) {
        return std::nullopt;
    }
    return it->second;
}

void MemoryPreferenceStore::Set(std::string_view key, const PrefValue& value) {
    auto it = std::lower_bound(values_.begin(), values_.end(), key, KeyLess{});
    if (it != values_.end() && it->first == key) {
        it->second = value;
        return;
    }
    values_.emplace(it, std::string(key), value);
}

bool MemoryPreferenceStore::BeginTransaction() {
    if (before_) {
        return false;
    }
    before_ = values_;
    return true;
}

void MemoryPreferenceStore::CommitTransaction() {
    before_.reset();
}

void MemoryPreferenceStore::RollbackTransaction() {
    if (before_) {
        values_ = std::move(*before_);
        before_.reset();
    }
}

bool MemoryPreferenceStore::HasKey(std::string_view key) const {
    auto it = std::lower_bound(values_.begin(), values_.end(), key, KeyLess{});
    return it != values_.end() && it->first == key;
}

void MemoryPreferenceStore::DeleteKey(std::string_view key) {
    auto it = std::lower_bound(values_.begin(), values_.end(), key, KeyLess{});
    if (it != values_.end() && it->first == key) {
        values_.erase(it);
    }
}

void MemoryPreferenceStore::DeleteAll() {
    values_.clear();
}

std::vector<std::pair<std::string, PrefValue>> MemoryPreferenceStore::All() const {
    return values_;
}

int PlayerPrefs::GetInt(std::string_view key, int fallback) {
    return Typed<int>(key).value_or(fallback);
}

bool PlayerPrefs::GetBool(std::string_view key, bool fallback) {
    return Typed<bool>(key).value_or(fallback);
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view fallback) {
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

}  // namespace engine
